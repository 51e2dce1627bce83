#!/bin/bash
# The package as a user gets it, on a machine where we may install packages (root): install
# it, run its autopkgtest on this machine (debian/tests: the real window, Orca, a saved game
# opened from the desktop, thumbnails, Wayland), then remove it and find nothing of it left
# under /usr.
# Usage: tests/paquet/installer.sh build/deb-12/gorvane_<version>_<arch>.deb
set -euo pipefail
PAQUET=$(realpath "$1")
export DEBIAN_FRONTEND=noninteractive

[ "$(id -u)" = 0 ] || { echo "installing packages needs root: skipped"; exit 0; }
if dpkg-query -W -f='${db:Status-Status}' gorvane 2>/dev/null | grep -qx installed; then
    echo "FAIL: gorvane is already installed on this machine; this check would remove it" >&2
    exit 1
fi
retirer() {
    if dpkg-query -W -f='${db:Status-Status}' gorvane 2>/dev/null | grep -qvx not-installed; then
        apt-get purge -y -q gorvane </dev/null >/dev/null || true
    fi
}
trap retirer EXIT

echo "== apt-get install $PAQUET"
apt-get install -y -q "$PAQUET" </dev/null | grep -E '^(Setting up|Processing triggers|Unpacking|The following)' || true
FICHIERS=$(dpkg -L gorvane)
echo "$FICHIERS" | grep -qx /usr/games/GRV || { echo "FAIL: no /usr/games/GRV" >&2; exit 1; }
grep -qx 'Exec="/usr/games/GRV" %f' /usr/share/applications/org.gorvane.Gorvane.desktop ||
    { echo "FAIL: the launcher does not start /usr/games/GRV" >&2; exit 1; }
grep -qx 'Exec="/usr/games/gorvane-vignette" -s %s %i %o' /usr/share/thumbnailers/org.gorvane.Gorvane.thumbnailer ||
    { echo "FAIL: the thumbnailer entry does not start /usr/games/gorvane-vignette" >&2; exit 1; }
echo "/usr/games/GRV --version: $(/usr/games/GRV --version)"
man -w GRV

echo "== autopkgtest, on this machine (null), the package installed"
# The tests of the source package built beside it (tools/deb.sh); their results there too.
# 0 is every test passed (2 would be a test skipped). A package built for a release names its
# source's version apart from its own ("gorvane (1.0.0)").
champ=$(dpkg-deb -f "$PAQUET" Source)
nom=${champ%% *}
version=$(echo "$champ" | sed -n 's/.*(\(.*\))/\1/p')
source=$(dirname "$PAQUET")/${nom:-gorvane}_${version:-$(dpkg-deb -f "$PAQUET" Version)}.dsc
resultats=$(dirname "$PAQUET")/autopkgtest
rm -rf "$resultats"
code=0
autopkgtest --output-dir "$resultats" "$PAQUET" "$source" -- null </dev/null || code=$?
[ "$code" = 0 ] || { echo "FAIL: autopkgtest ended with $code (see $resultats)" >&2; exit 1; }

echo "== apt-get purge gorvane"
apt-get purge -y -q gorvane </dev/null | grep -E '^(Removing|Purging|Processing triggers)' || true
etat=$(dpkg-query -W -f='${db:Status-Status}' gorvane 2>/dev/null || true)
[ -z "$etat" ] || [ "$etat" = not-installed ] || { echo "FAIL: gorvane is still $etat" >&2; exit 1; }
restes=$(for f in $FICHIERS; do [ -f "$f" ] || [ -L "$f" ] && echo "$f"; done; true)
restes+=$(find /usr -iname '*gorvane*' -o -name 'GRV' -o -name 'GRV.*' 2>/dev/null)
[ -z "$restes" ] || { echo "FAIL: left under /usr: $restes" >&2; exit 1; }
echo "nothing of gorvane left under /usr"
echo "PASS: installed, its autopkgtest passed, removed"
