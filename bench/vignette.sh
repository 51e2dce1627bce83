#!/bin/bash
# One thumbnail: the thumbnailer's wall time and peak resident memory, each the median of RUNS
# runs (31 by default); then a folder of 200 saved games through tumbler on a private session
# bus: the time from the request (Queue) to the last thumbnail ready.
# Usage: bench/vignette.sh BUILD PARTIE.grv [RUNS] (BUILD: a build folder of the default preset)
set -euo pipefail
BUILD=$(realpath "$1")
PARTIE=$(realpath "$2")
RUNS=${3:-31}
ICI=$(cd "$(dirname "$0")" && pwd)
TEMP=$(mktemp -d)
trap 'rm -rf "$TEMP"' EXIT
export HOME=$TEMP XDG_CONFIG_HOME=$TEMP/config XDG_DATA_HOME=$TEMP/data XDG_CACHE_HOME=$TEMP/cache
cmake --install "$BUILD" --prefix "$TEMP/installation" >"$TEMP/installation.log" 2>&1 || { cat "$TEMP/installation.log" >&2; exit 1; }
VIGNETTEUR=$TEMP/installation/bin/gorvane-vignette

mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for taille in 128 256; do
    : >"$TEMP/temps"
    : >"$TEMP/memoire"
    for _ in $(seq "$RUNS"); do
        debut=$(date +%s%N)
        /usr/bin/time -f '%M' -o "$TEMP/time" "$VIGNETTEUR" -s "$taille" "$PARTIE" "$TEMP/vignette.png"
        fin=$(date +%s%N)
        echo $(((fin - debut) / 1000)) >>"$TEMP/temps"
        cat "$TEMP/time" >>"$TEMP/memoire"
    done
    printf 'one thumbnail, -s %4d: %6.1f ms, peak RSS %s kB (medians of %d runs)\n' "$taille" \
        "$(mediane <"$TEMP/temps" | awk '{ print $1 / 1000 }')" "$(mediane <"$TEMP/memoire")" "$RUNS"
done

mkdir "$TEMP/parties"
for i in $(seq -w 200); do cp "$PARTIE" "$TEMP/parties/partie-$i.grv"; done
XDG_DATA_DIRS=$TEMP/installation/share:/usr/share dbus-run-session -- \
    /usr/bin/python3 "$ICI/../tests/vignettes/services.py" mesure "$TEMP/parties" 2>/dev/null
