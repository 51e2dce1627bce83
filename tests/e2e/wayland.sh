#!/bin/bash
# The game inside weston, the Wayland compositor of Debian's reference session.
#   wayland.sh HARNESS          (under tests/support/xvfb.sh) the game's start-up (wayland.cpp) plays a game
#                               to a win on the compositor's keyboard and says how it went:
#                               weston's X11 backend shows the compositor in a window of the X
#                               server and takes the keys typed there (by xdotool, through the
#                               XTEST extension, as a keyboard's) for its own seat's keyboard
#   wayland.sh --jeu PROGRAM    the game itself (the installed one), under weston's headless
#                               backend: the compositor shows its main window, drawn at its
#                               size, as its scene graph reads
SEUL=
if [ "${1:-}" = --jeu ]; then
    SEUL=1
    shift
fi
source "$(dirname "$0")/commun.sh"
# The compositor is the process that commun.sh stops at the end. --debug lets weston-debug
# read its scene graph.
if [ -n "$SEUL" ]; then
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket=grv \
        --idle-time=0 --no-config --debug --log="$TEMP/weston.log" 2>>"$TEMP/weston.log" &
else
    weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=grv \
        --idle-time=0 --no-config --log="$TEMP/weston.log" &
fi
PID=$!
attendre_que 30 test -S "$XDG_RUNTIME_DIR/grv" || { cat "$TEMP/weston.log" >&2; echec "weston did not start"; }

if [ -z "$SEUL" ]; then
    # The X keyboard on the compositor's window, as a window manager would give it.
    compositeur() { fenetre=$(xwininfo -root -tree | awk '/"Weston Compositor/ {print $1; exit}') && [ -n "$fenetre" ]; }
    attendre_que 30 compositeur || echec "no window of the compositor on the X server"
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
    exit
fi
env -u DISPLAY WAYLAND_DISPLAY=grv QT_QPA_PLATFORM=wayland "$GRV" 2>"$TEMP/jeu.log" &
JEU=$!
trap 'kill "$JEU" 2>/dev/null || true; wait "$JEU" 2>/dev/null || true; terminer' EXIT
# The size of the game's toplevel, as weston lays it out ("WIDTH HEIGHT"): that of the
# buffer the game drew it in, none before its first one.
taille() {
    WAYLAND_DISPLAY=grv timeout 5 weston-debug scene-graph 2>/dev/null |
        sed -n "/role xdg_toplevel, PID $JEU, .*top-level window 'Zorvel's Gorvane'/,/View [0-9]/p" |
        sed -n 's/^[[:space:]]*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\))$/\1 \2 \3 \4/p' |
        awk '{ print $3 - $1, $4 - $2; exit }' || true
}
for i in $(seq 1 100); do
    read -r LARGEUR HAUTEUR _ <<<"$(taille) 0 0"
    [ "$LARGEUR" -gt 0 ] && break
    kill -0 "$JEU" 2>/dev/null || { cat "$TEMP/jeu.log" >&2; echec "$GRV ended under weston"; }
    sleep 0.2
done
[ "$LARGEUR" -gt 0 ] || { cat "$TEMP/jeu.log" >&2; echec "weston shows no window of $GRV"; }
# The board's designed size at least, as under X (fenetre.sh).
[ "$LARGEUR" -ge 392 ] || echec "window ${LARGEUR}x$HAUTEUR"
echo "weston shows the main window of $GRV, ${LARGEUR}x$HAUTEUR"
