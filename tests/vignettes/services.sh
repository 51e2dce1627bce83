#!/bin/bash
# A thumbnail service of the desktop, on a session bus and in folders of its own, finds the
# thumbnailer entry under DONNEES/thumbnailers and makes the thumbnails of the saved games of
# PARTIES (see services.py).
# Usage: services.sh tumbler|gnome DONNEES PARTIES
set -euo pipefail
client=$1
donnees=$(realpath "$2")
parties=$(realpath "$3")
ICI=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
entrees=
# GNOME's factory starts thumbnailers in a bubblewrap sandbox that holds /usr and the file
# alone: a thumbnailer elsewhere (a build's, a copy's) cannot start there. The test then runs
# in a mount namespace of its own where the installation lies under /usr/local, on a tmpfs
# over the host's, and names the thumbnailer there.
if [ "$client" = gnome ] && command -v bwrap >/dev/null; then
    programme=$(sed -n 's/^TryExec=//p' "$donnees"/thumbnailers/org.gorvane.Gorvane.thumbnailer)
    prefixe=$(dirname "$donnees")
    dansUsr=/usr/local/gorvane-essai
    case $programme in
    /usr/*) ;;
    "$prefixe"/*)
        if [ -z "${GRV_DANS_USR:-}" ]; then
            bwrap --dev-bind / / true 2>/dev/null || {
                echo "SKIP: GNOME's thumbnailer sandbox shows /usr alone, $programme lies outside it," \
                    "and no mount namespace may be made here to show it there"
                exit 77
            }
            rm -rf "$tmp"
            exec bwrap --dev-bind / / --tmpfs /usr/local --bind "$prefixe" "$dansUsr" \
                env GRV_DANS_USR="$prefixe" bash "$0" "$@"
        fi
        entrees=$tmp/entrees
        mkdir -p "$entrees/thumbnailers"
        sed "s|$GRV_DANS_USR/|$dansUsr/|g" "$donnees"/thumbnailers/org.gorvane.Gorvane.thumbnailer \
            >"$entrees/thumbnailers/org.gorvane.Gorvane.thumbnailer"
        entrees=$entrees:
        ;;
    *)
        echo "SKIP: GNOME's thumbnailer sandbox shows /usr alone, and $programme lies outside it"
        exit 77
        ;;
    esac
fi
# Copied afresh: a thumbnail is for a file's path and modification time.
cp -r "$parties" "$tmp/parties"
export HOME=$tmp XDG_DATA_HOME=$tmp/donnees XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache
export XDG_DATA_DIRS=$entrees$donnees:/usr/share
# Set before the bus starts, so that a service the bus would start sees the same folders.
dbus-run-session -- /usr/bin/python3 "$ICI/services.py" "$client" "$tmp/parties"
