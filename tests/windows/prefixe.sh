#!/bin/bash
# Runs a command in a Windows of its own, a copy of the one made once for the run
# (GRV_WINE_MODELE), removed at its end: a Wine server keeps one desktop, on the display of the
# first program it served, so tests that open windows on X servers of their own cannot share one.
#   tests/windows/prefixe.sh COMMAND [ARGUMENT...]
set -euo pipefail
dossier=$(mktemp -d)
export WINEPREFIX=$dossier/wine
fin() {
    wineserver -k 2>/dev/null || true
    rm -rf "$dossier"
}
trap fin EXIT
cp -a "${GRV_WINE_MODELE:?names the Windows to copy}" "$WINEPREFIX"
status=0
"$@" || status=$?
exit "$status"
