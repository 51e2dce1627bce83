#!/bin/bash
# Runs the game's Wayland start-up (wayland.cpp, $1) inside weston's headless backend, the
# Wayland compositor that needs no screen: a Debian 12 desktop session is Wayland.
source "$(dirname "$0")/commun.sh"
# The compositor is the process that commun.sh stops at the end.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket=grv \
    --idle-time=0 --no-config --log="$TEMP/weston.log" &
PID=$!
for i in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/grv" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/grv" ] || { cat "$TEMP/weston.log" >&2; echec "weston did not start"; }

env -u DISPLAY WAYLAND_DISPLAY=grv QT_QPA_PLATFORM=wayland "$GRV"
