#!/bin/bash
# A Windows of its own for a test under Wine, in which .grv is not registered yet and whose
# Start menu stays in it (Wine would copy it into the Linux desktop's menus): a copy of the one
# made once for the run (GRV_WINE_MODELE) where there is one, since Wine takes seconds to make
# a Windows and a copy is as new.
#   tests/windows/prefixe.sh --modele DIR       makes DIR, the Windows the others copy
#   tests/windows/prefixe.sh COMMAND [ARG...]   runs the command in a Windows of its own,
#       removed at its end: a Wine server keeps one desktop, on the display of the first
#       program it served, so tests that open windows on X servers of their own cannot share one
# Sourced, it only defines nouveau_windows.

# Makes the Windows $1 the programs started from here on run in.
nouveau_windows() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    if [ -n "${GRV_WINE_MODELE:-}" ] && [ "$GRV_WINE_MODELE" != "$1" ] && [ -d "$GRV_WINE_MODELE/drive_c" ]; then
        cp -a "$GRV_WINE_MODELE" "$WINEPREFIX"
    fi
}
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

set -euo pipefail
if [ "${1:-}" = --modele ]; then
    rm -rf "$2"
    nouveau_windows "$2"
    wineboot -i
    wineserver -w
    exit 0
fi
dossier=$(mktemp -d)
fin() {
    wineserver -k 2>/dev/null || true
    rm -rf "$dossier"
}
trap fin EXIT
nouveau_windows "$dossier/wine"
status=0
"$@" || status=$?
exit "$status"
