#!/bin/sh
# Installs the missing packages of the sections of tools/packages.txt named as arguments
# (run, test, orca, deb, bench, fuzz, windows); does nothing when all are there.
set -eu
here=$(dirname "$0")
[ $# -gt 0 ] || { echo "usage: $0 SECTION..." >&2; exit 2; }
missing=""
for section in "$@"; do
    grep -q "^\[$section\]\$" "$here/packages.txt" || { echo "$0: no section [$section]" >&2; exit 2; }
    for p in $(awk -v s="[$section]" '/^\[/ { dedans = ($0 == s); next } dedans && !/^#/ && NF { print $1 }' \
        "$here/packages.txt"); do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
        case $status in
        installed | triggers-pending | triggers-awaited) ;;  # unpacked and configured
        *) missing="$missing $p" ;;
        esac
    done
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends $missing < /dev/null
