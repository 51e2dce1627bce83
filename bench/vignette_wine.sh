#!/bin/bash
# The Windows thumbnailer's time under Wine (bench/vignette_windows.cpp), for the game installed
# as the zip lays it out, in the Wine prefix WINEPREFIX, made when missing.
# Usage: WINEPREFIX=... bench/vignette_wine.sh BUILD vignette_windows.exe PARTIE.grv [ROUNDS]
set -euo pipefail
: "${WINEPREFIX:?the Wine prefix to run in}"
BUILD=$1 BENCH=$2 PARTIE=$3 TOURS=${4:-101}
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
TEMP=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$TEMP"' EXIT
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
cmake --install "$BUILD" --prefix "$TEMP/Gorvane" --strip >/dev/null
wine "$BENCH" "$(winepath -w "$TEMP/Gorvane/GRV.exe")" "$(winepath -w "$(realpath "$PARTIE")")" "$TOURS"
