#!/bin/bash
# Start-up time to the first painted window and peak memory, for the game without and with
# a saved game on its command line, against a bare Qt window; interleaved runs, medians.
# Two tables: in a home the game has already set up, then as a first start, each run (the
# bare window's too) in a new empty home.
# Usage: bench/demarrage.sh grv_mesure fenetre_nue partie.grv [rounds]   (inside xvfb-run -a)
# grv_mesure is the game with the measurement watching it; the bare window measures itself
# when given --mesure-demarrage.
# DEMARRAGE_LANCEUR: the words each program is started with (wine). DEMARRAGE_OUBLIER: a
# shell command that makes the next start a first start, where a new home would not (the
# settings file and the registry under Wine); its table replaces the new home's.
set -euo pipefail
GRV=$1 NUE=$2 PARTIE=$3 TOURS=${4:-21}
TEMP=$(mktemp -d)
trap 'rm -rf "$TEMP"' EXIT
export HOME=$TEMP XDG_CONFIG_HOME=$TEMP/config XDG_DATA_HOME=$TEMP/data XDG_RUNTIME_DIR=$TEMP/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

mesurer() {  # prints "milliseconds peak-kB"
    local debut sortie
    debut=$(date +%s%N)
    # Windows ends its lines with a carriage return.
    sortie=$(${DEMARRAGE_LANCEUR:-} "$@" 2>/dev/null | grep '^affiche' | tr -d '\r')
    set -- $sortie
    echo "$((($2 - debut) / 1000)) $3"
}
# The same in a home of its own, new and empty.
mesurer_neuf() {
    local maison
    maison=$(mktemp -d "$TEMP/maison.XXXXXX")
    HOME=$maison XDG_CONFIG_HOME=$maison/.config XDG_DATA_HOME=$maison/.local/share mesurer "$@"
    # The desktop's cache tools a first start leaves running end before the next run, so
    # that they take no processor from it.
    while pgrep -f -- "$maison" >/dev/null; do sleep 0.01; done
    rm -rf "$maison"
}
# The same after DEMARRAGE_OUBLIER, outside the time measured.
mesurer_oublie() {
    bash -c "$DEMARRAGE_OUBLIER"
    mesurer "$@"
}
mediane() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Interleaved rounds of the three programs, each run by $1; then their medians and ratios.
tableau() {
    local lancer=$1 titre=$2 f nom t m nue_t nue_m
    rm -f "$TEMP/nue" "$TEMP/grv" "$TEMP/partie"
    for i in $(seq "$TOURS"); do
        $lancer "$NUE" --mesure-demarrage >>"$TEMP/nue"
        $lancer "$GRV" >>"$TEMP/grv"
        $lancer "$GRV" "$PARTIE" >>"$TEMP/partie"
    done
    printf '%-28s %12s %10s %14s %10s\n' "$titre" "start (ms)" "ratio" "peak RSS (kB)" "ratio"
    nue_t=$(cut -d' ' -f1 "$TEMP/nue" | mediane)
    nue_m=$(cut -d' ' -f2 "$TEMP/nue" | mediane)
    for f in nue grv partie; do
        t=$(cut -d' ' -f1 "$TEMP/$f" | mediane)
        m=$(cut -d' ' -f2 "$TEMP/$f" | mediane)
        case $f in nue) nom="bare Qt window" ;; grv) nom="game, no argument" ;; partie) nom="game, saved game argument" ;; esac
        printf '%-28s %12.1f %10.3f %14d %10.3f\n' "  $nom" "$(echo "$t / 1000" | bc -l)" "$(echo "$t / $nue_t" | bc -l)" "$m" "$(echo "$m / $nue_m" | bc -l)"
    done
}

mesurer "$GRV" >/dev/null  # first start: registration files written, caches warm
mesurer "$NUE" --mesure-demarrage >/dev/null
tableau mesurer "Home set up"
if [ -n "${DEMARRAGE_OUBLIER:-}" ]; then
    premier=mesurer_oublie titre="First start"
else
    premier=mesurer_neuf titre="First start, new home"
fi
$premier "$GRV" >/dev/null
$premier "$NUE" --mesure-demarrage >/dev/null
tableau $premier "$titre"
