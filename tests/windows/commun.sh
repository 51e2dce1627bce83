# shellcheck shell=bash
# Shared by the Windows build's window tests: a Windows of their own under a temporary
# folder, the game's windows found and stopped, and the registry read back. Needs ICI, the
# tests' folder; sets TEMP, and PID while a game runs.
# Names beyond ASCII, for Wine's paths and xdotool's titles alike.
export LC_ALL=C.UTF-8
TEMP=$(mktemp -d)
# A Windows of its own.
source "$ICI/prefixe.sh"
nouveau_windows "$TEMP/wine"
PID=
terminer() {
    [ -z "$PID" ] || kill "$PID" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    # The desktop's cache tools the Linux build's start leaves on its folders end first.
    for i in $(seq 1 100); do pgrep -f -- "$TEMP/" >/dev/null || break; sleep 0.1; done
    rm -rf "$TEMP"
}
trap terminer EXIT
echec() {
    [ -z "${GRV_ECRAN:-}" ] || import -window root "$GRV_ECRAN" || true
    echo "FAIL: $*" >&2
    exit 1
}

# The screen read back: capturer, pixel, mesurer, centre, clignote.
source "$ICI/../e2e/ecran.sh"

# The window whose title holds the text, once shown, given the keyboard; its client area's
# geometry in X, Y, WIDTH, HEIGHT.
# xdotool ends on an X error when a window it looks at goes meanwhile, as Wine's short-lived
# ones do while a program starts: it is asked again.
fenetre() {
    FENETRE=
    for i in $(seq 1 300); do
        FENETRE=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -z "$FENETRE" ] || break
        sleep 0.2
    done
    [ -n "$FENETRE" ] || echec "no window \"$1\""
    xdotool windowfocus --sync "$FENETRE"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$FENETRE")"
}

# Opens the saved game $1 as the file manager would, through the registration; sets FENETRE,
# PID and the geometry.
ouvrir() {
    wine start /unix "$1"
    fenetre "$(basename "$1")"
    PID=$(xdotool getwindowpid "$FENETRE")
}

# Stops the program of PID, started here or by the shell, and waits for its end, so that the
# next start neither meets it nor finds its window.
arreter() {
    kill "$PID" 2>/dev/null || true
    for i in $(seq 1 100); do
        kill -0 "$PID" 2>/dev/null || { PID=; return 0; }
        sleep 0.1
    done
    echec "the game did not end"
}

# The default value of HKEY_CURRENT_USER\Software\Classes\<key>, where the game registers its
# type, as reg export writes it, in UTF-16, which keeps every character (reg query prints in
# the console's code page); its '\' and '"' unescaped.
CLASSES='HKEY_CURRENT_USER\Software\Classes'
valeur() {
    local export="$TEMP/cle.reg"
    rm -f "$export"
    wine reg export "$CLASSES\\$1" "$(winepath -w "$export")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$export" | tr -d '\r' |
        SECTION="[$CLASSES\\$1]" awk '$0 == ENVIRON["SECTION"] { dedans = 1; next }
            dedans && /^$/ { exit } dedans && /^@="/ { print substr($0, 3) }' |
        sed 's/^"//; s/"$//; s/\\\(.\)/\1/g'
}

# The user's registry as reg export writes it, one line a key or value, its order kept.
registre() {
    wine reg export HKEY_CURRENT_USER "$(winepath -w "$TEMP/hkcu.reg")" /y >/dev/null 2>&1 ||
        echec "reg export of HKEY_CURRENT_USER failed"
    iconv -f UTF-16 -t UTF-8 "$TEMP/hkcu.reg" | tr -d '\r'
}

# The window whose title matches, gone.
parti() {
    for i in $(seq 1 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    echec "the window \"$1\" stays"
}

# The lines of two registre outputs that differ, each after its key's name ("<" before, ">"
# after).
changements() {
    local cles='/^\[/ { cle = $0 } { print cle " " $0 }'
    diff <(awk "$cles" <<<"$1") <(awk "$cles" <<<"$2") | grep '^[<>]' || true
}

# The end of the program of PID, which it was asked for; fails with the text when it does not
# come. The program's end, rather than its window's, which xdotool may still list while it goes.
fini() {
    for i in $(seq 1 100); do
        kill -0 "$PID" 2>/dev/null || { PID=; return 0; }
        sleep 0.2
    done
    echec "$1"
}
