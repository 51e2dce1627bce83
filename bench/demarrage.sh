#!/bin/bash
# Start-up time to the first painted window and peak memory, for the game without and with
# a saved game on its command line, against a bare Qt window; interleaved runs, medians.
# Usage: bench/demarrage.sh grv_mesure fenetre_nue partie.grv [rounds]   (inside xvfb-run -a)
# grv_mesure is the game with the measurement watching it; the bare window measures itself
# when given --mesure-demarrage.
set -euo pipefail
GRV=$1 NUE=$2 PARTIE=$3 TOURS=${4:-21}
TEMP=$(mktemp -d)
trap 'rm -rf "$TEMP"' EXIT
export HOME=$TEMP XDG_CONFIG_HOME=$TEMP/config XDG_DATA_HOME=$TEMP/data XDG_RUNTIME_DIR=$TEMP/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

mesurer() {  # prints "milliseconds peak-kB"
    local debut sortie
    debut=$(date +%s%N)
    sortie=$("$@" 2>/dev/null | grep '^affiche')
    set -- $sortie
    echo "$((($2 - debut) / 1000)) $3"
}
mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

mesurer "$GRV" >/dev/null  # first start: registration files written, caches warm
mesurer "$NUE" --mesure-demarrage >/dev/null
for i in $(seq "$TOURS"); do
    mesurer "$NUE" --mesure-demarrage >>"$TEMP/nue"
    mesurer "$GRV" >>"$TEMP/grv"
    mesurer "$GRV" "$PARTIE" >>"$TEMP/partie"
done
printf '%-28s %12s %10s %14s %10s\n' "" "start (ms)" "ratio" "peak RSS (kB)" "ratio"
nue_t=$(cut -d' ' -f1 "$TEMP/nue" | mediane)
nue_m=$(cut -d' ' -f2 "$TEMP/nue" | mediane)
for f in nue grv partie; do
    t=$(cut -d' ' -f1 "$TEMP/$f" | mediane)
    m=$(cut -d' ' -f2 "$TEMP/$f" | mediane)
    case $f in nue) nom="bare Qt window" ;; grv) nom="game, no argument" ;; partie) nom="game, saved game argument" ;; esac
    printf '%-28s %12.1f %10.3f %14d %10.3f\n' "$nom" "$(echo "$t / 1000" | bc -l)" "$(echo "$t / $nue_t" | bc -l)" "$m" "$(echo "$m / $nue_m" | bc -l)"
done
