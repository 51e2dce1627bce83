# Shared by the end-to-end tests: run under an X server of their own (tests/support/xvfb.sh),
# start the real program in a scratch home, find its window, take screenshots and read their
# pixels.
set -euo pipefail

GRV=$1
TEMP=$(mktemp -d)
export HOME=$TEMP/home XDG_CONFIG_HOME=$TEMP/config XDG_DATA_HOME=$TEMP/data XDG_RUNTIME_DIR=$TEMP/run
# That X server, even from a Wayland session where Qt would take the compositor.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
PID=
GESTIONNAIRE=
# Waits, 60 s at most, for the desktop's cache tools a start of the program leaves running
# on the folders of its registration, here under $TEMP; fails when they do not end.
outils_finis() { ! pgrep -f -- "$TEMP/" >/dev/null; }
attendre_outils() { attendre_que 60 outils_finis; }
terminer() {
    if [ -n "$PID" ]; then
        kill "$PID" 2>/dev/null || true
        wait "$PID" 2>/dev/null || true
    fi
    attendre_outils || true
    if [ -n "$GESTIONNAIRE" ]; then
        kill "$GESTIONNAIRE" 2>/dev/null || true
        wait "$GESTIONNAIRE" 2>/dev/null || true
    fi
    rm -rf "$TEMP"
}
trap terminer EXIT

echec() { echo "FAIL: $*" >&2; exit 1; }

# Starts openbox as the window manager, and waits until it manages the screen. Its log is
# kept in $TEMP/openbox, outside the folders the program may write to.
demarrer_openbox() {
    XDG_CACHE_HOME=$TEMP/openbox openbox --sm-disable >/dev/null 2>&1 &
    GESTIONNAIRE=$!
    attendre_que 30 openbox_gere || echec "openbox did not start"
}
openbox_gere() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Waits for the visible window named $1 (a regular expression) to have the keyboard and be
# drawn, and prints its id.
attendre_dialogue() {
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || echec "no window named $1"
    attendre_que 30 prete "$id" || echec "the window named $1 has not the keyboard, or is not drawn"
    echo "$id"
}

# Starts the program with the given arguments and waits for its main window.
demarrer() {
    "$GRV" "$@" &
    PID=$!
    FENETRE=$(timeout 30 xdotool search --sync --onlyvisible --name "Zorvel's Gorvane" | head -n 1) ||
        echec "no main window"
    activer
}

# Gives FENETRE the keyboard, waits until it has it and is drawn, and reads its geometry.
activer() {
    xdotool windowactivate --sync "$FENETRE" 2>/dev/null || xdotool windowfocus --sync "$FENETRE"
    attendre_que 30 prete "$FENETRE" || echec "the window $FENETRE has not the keyboard, or is not drawn"
    eval "$(xdotool getwindowgeometry --shell "$FENETRE")"  # X, Y, WIDTH, HEIGHT
}

# The screen read back: capturer, pixel, mesurer, centre.
source "$(dirname "${BASH_SOURCE[0]}")/ecran.sh"

# Stops the program of PID (started here or found by its window) and waits until no main
# window is left, so that the next search cannot find this one.
arreter() {
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
    PID=
    attendre_que 30 sans_fenetre || echec "the main window did not close"
}
sans_fenetre() { ! xdotool search --onlyvisible --name "Zorvel's Gorvane" >/dev/null; }

# The window $1 is on screen, or not.
visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
cachee() { ! visible "$1"; }

# A text as a regular expression that matches it alone.
litteral() { printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g'; }

# Waits for the main window whose caption matches the regular expression $1, started by
# something else than demarrer; sets FENETRE, PID and the geometry as demarrer does.
attendre_fenetre() {
    FENETRE=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1) ||
        echec "no window named $1"
    PID=$(xdotool getwindowpid "$FENETRE") || echec "no process behind window $FENETRE"
    activer
}
