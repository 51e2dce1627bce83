#!/bin/bash
# Runs the game's Wayland start-up (wayland.cpp, $1) inside weston's headless backend, the
# Wayland compositor that needs no screen: a Debian 12 desktop session is Wayland.
set -euo pipefail
TEMP=$(mktemp -d)
export HOME=$TEMP/home XDG_CONFIG_HOME=$TEMP/config XDG_DATA_HOME=$TEMP/data XDG_RUNTIME_DIR=$TEMP/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
WESTON=
terminer() {
    if [ -n "$WESTON" ]; then
        kill "$WESTON" 2>/dev/null || true
        wait "$WESTON" 2>/dev/null || true
    fi
    rm -rf "$TEMP"
}
trap terminer EXIT

weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket=grv \
    --idle-time=0 --no-config --log="$TEMP/weston.log" &
WESTON=$!
for i in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/grv" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/grv" ] || { cat "$TEMP/weston.log" >&2; echo "FAIL: weston did not start" >&2; exit 1; }

env -u DISPLAY WAYLAND_DISPLAY=grv QT_QPA_PLATFORM=wayland "$1"
