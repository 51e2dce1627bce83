#!/bin/sh
# The README's first command, `make run`, until the game it starts is running: its process idle
# in its event loop, offscreen (no display here). Then the game is closed.
set -eu
export QT_QPA_PLATFORM=offscreen
make run &
make=$!
# The packages, the configure step and the build come first: up to half an hour on a busy
# machine with a slow mirror.
limite=$(($(date +%s) + 1800))
while :; do
    if ! kill -0 "$make" 2>/dev/null; then
        wait "$make" && status=0 || status=$?
        echo "make run ended (code $status) before the game was seen running" >&2
        exit 1
    fi
    jeu=$(grep -lx GRV /proc/[0-9]*/comm 2>/dev/null | head -1 | cut -d/ -f3 || true)
    # Waiting in poll() on its event loop: started, its window made, nothing left to do.
    if [ -n "$jeu" ] && grep -q poll "/proc/$jeu/wchan" 2>/dev/null; then
        break
    fi
    [ "$(date +%s)" -lt "$limite" ] || { echo "the game did not start in time" >&2; kill "$make"; exit 1; }
    sleep 1
done
echo "make run: the game is running (process $jeu, $(cat "/proc/$jeu/wchan"))"
kill "$jeu"
wait "$make" || true
