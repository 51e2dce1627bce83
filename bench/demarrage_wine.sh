#!/bin/bash
# bench/demarrage.sh for the Windows build under Wine, in the Wine prefix WINEPREFIX, made
# when missing. One Wine server, kept for the whole run, serves every start, so that each
# measures the program and not the server's own start; it and the prefix's processes end
# with the run. The first start is the game's own: no GRV.ini beside it and its registry
# keys gone.
# Usage: WINEPREFIX=... bench/demarrage_wine.sh grv_mesure.exe fenetre_nue.exe partie.grv [rounds]
#        (inside xvfb-run -a)
set -euo pipefail
: "${WINEPREFIX:?the Wine prefix to run in}"
GRV=$1 NUE=$2 PARTIE=$3 TOURS=${4:-21}
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# The game's registry keys, removed by one program from a file in regedit's form.
OUBLI=$(mktemp --suffix=.reg)
trap 'wineserver -k 2>/dev/null || true; rm -f "$OUBLI"' EXIT
mkdir -p "$WINEPREFIX"
# A server still alive from an earlier run serves as well.
wineserver -p || true
wineboot -i >/dev/null 2>&1
printf 'REGEDIT4\r\n\r\n[-HKEY_CURRENT_USER\\Software\\Classes\\.grv]\r\n\r\n[-HKEY_CURRENT_USER\\Software\\Classes\\Grv]\r\n' >"$OUBLI"
DEMARRAGE_OUBLIER="rm -f $(printf %q "$(dirname "$GRV")/GRV.ini") && wine reg import $(printf %q "$(winepath -w "$OUBLI")") >/dev/null 2>&1"
export DEMARRAGE_LANCEUR=wine DEMARRAGE_OUBLIER
# The game takes a Windows path on its command line.
"$(dirname "$0")/demarrage.sh" "$GRV" "$NUE" "$(winepath -w "$(realpath "$PARTIE")")" "$TOURS"
