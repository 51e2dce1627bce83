#!/bin/bash
# CPU time over a stretch of seconds: the game while a won game's line blinks, the game idle
# with no game, and the bare Qt window idle. Usage: bench/cpu.sh GRV fenetre_nue [seconds]
# (inside xvfb-run -a). Prints the share of one core used.
set -euo pipefail
GRV=$1 NUE=$2 DUREE=${3:-20}
TEMP=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill "$PID" 2>/dev/null; rm -rf "$TEMP"' EXIT
export HOME=$TEMP XDG_CONFIG_HOME=$TEMP/config XDG_DATA_HOME=$TEMP/data XDG_RUNTIME_DIR=$TEMP/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Nanoseconds of CPU used by every thread of the process so far.
cpu() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
mesurer() {  # label; prints the share of one core over DUREE seconds
    local avant apres
    avant=$(cpu "$PID")
    sleep "$DUREE"
    apres=$(cpu "$PID")
    printf '%-34s %8.3f %% of one core (%d ms of CPU in %d s)\n' "$1" \
        "$(echo "($apres - $avant) / ($DUREE * 10000000)" | bc -l)" $(((apres - avant) / 1000000)) "$DUREE"
}
lancer() {
    "$@" 2>/dev/null &
    PID=$!
    sleep 1.5
}
arreter() { kill "$PID"; wait "$PID" 2>/dev/null || true; PID=; }

lancer "$NUE"
mesurer "bare Qt window, idle"
arreter

lancer "$GRV"
mesurer "game, idle without a game"
FENETRE=$(xdotool search --onlyvisible --name "Zorvel's Gorvane" | head -n 1)
xdotool windowactivate --sync "$FENETRE" 2>/dev/null || xdotool windowfocus --sync "$FENETRE"
xdotool key ctrl+n
for c in 1 2 1 2 1 2 1; do xdotool key "$c"; sleep 0.5; done
mesurer "game, won line blinking"
arreter
