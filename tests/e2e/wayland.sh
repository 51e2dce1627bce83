#!/bin/bash
# Runs the game's Wayland start-up (wayland.cpp, $1) inside weston, the Wayland compositor of
# Debian's reference session, and types on its keyboard: weston's X11 backend shows the
# compositor in a window of xvfb-run's X server and takes the keys typed there (by xdotool,
# through the XTEST extension, as a keyboard's) for its own seat's keyboard.
source "$(dirname "$0")/commun.sh"
# The compositor is the process that commun.sh stops at the end.
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=grv \
    --idle-time=0 --no-config --log="$TEMP/weston.log" &
PID=$!
for i in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/grv" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/grv" ] || { cat "$TEMP/weston.log" >&2; echec "weston did not start"; }
# The X keyboard on the compositor's window, as a window manager would give it.
fenetre=
for i in $(seq 1 100); do
    fenetre=$(xwininfo -root -tree | awk '/"Weston Compositor/ {print $1; exit}')
    [ -n "$fenetre" ] && break
    sleep 0.1
done
[ -n "$fenetre" ] || echec "no window of the compositor on the X server"
xdotool windowfocus --sync "$fenetre"

env -u DISPLAY WAYLAND_DISPLAY=grv QT_QPA_PLATFORM=wayland "$GRV" >"$TEMP/sortie" 2>&1 &
jeu=$!
tapees=0
while kill -0 "$jeu" 2>/dev/null; do
    touche=$(sed -n 's/^attente: //p' "$TEMP/sortie" | sed -n "$((tapees + 1))p")
    if [ -n "$touche" ]; then
        xdotool key "$touche"
        tapees=$((tapees + 1))
    fi
    sleep 0.05
done
code=0
wait "$jeu" || code=$?
grep -v '^attente: ' "$TEMP/sortie"
[ "$code" = 0 ] || echec "the game under Wayland (code $code)"
