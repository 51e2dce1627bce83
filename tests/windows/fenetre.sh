#!/bin/bash
# The game as a player on Windows unzips it (the build's installation, stripped), under Wine
# on a virtual X server: its first start registers saved games in the registry and puts
# GRV.ini beside it; a saved game named beyond the ANSI code page then opens from its file
# through that registration, the digit row's keys of a French keyboard play by their place,
# Ctrl+E saves the game, and quitting asks in Qt's French ("&Oui": Alt+O answers).
# Arguments: cmake, the build folder.
set -euo pipefail
CMAKE=$1
CONSTRUCTION=$2
TEMP=$(mktemp -d)
# A Windows of its own, in which .grv is not registered yet.
export WINEPREFIX=$TEMP/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
PID=
terminer() {
    [ -z "$PID" ] || kill "$PID" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    rm -rf "$TEMP"
}
trap terminer EXIT
echec() {
    [ -z "${GRV_ECRAN:-}" ] || import -window root "$GRV_ECRAN" || true
    echo "FAIL: $*" >&2
    exit 1
}

# The window whose title holds the text, once shown, given the keyboard.
fenetre() {
    FENETRE=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || echec "no window \"$1\""
    xdotool windowfocus --sync "$FENETRE"
    sleep 1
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

dossier=$(printf '%s/Jeux %b/Gorvane' "$TEMP" '\u00e9t\u00e9')
"$CMAKE" --install "$CONSTRUCTION" --prefix "$dossier" --strip >/dev/null
setxkbmap fr
wineboot -i >/dev/null 2>&1

# First start: the registration table, and the colours written beside the program.
wine "$dossier/GRV.exe" &
PID=$!
fenetre "Zorvel's Gorvane"
programme=$(winepath -w "$dossier/GRV.exe")
[ "$(valeur .grv)" = Grv ] || echec ".grv is \"$(valeur .grv)\""
[ "$(valeur Grv)" = "Partie de Gorvane" ] || echec "Grv is \"$(valeur Grv)\""
[ "$(valeur 'Grv\DefaultIcon')" = "$programme,0" ] || echec "DefaultIcon is \"$(valeur 'Grv\DefaultIcon')\""
commande=$(valeur 'Grv\shell\open\command')
[ "$commande" = "\"$programme\" \"%1\"" ] || echec "command is \"$commande\""
for cle in Fond Plateau Joueur1 Joueur2; do
    grep -q "^$cle=" "$dossier/GRV.ini" || echec "GRV.ini has no $cle: $(cat "$dossier/GRV.ini" 2>&1)"
done
kill "$PID"
wait "$PID" 2>/dev/null || true
PID=

# Windows merges the user's classes into HKEY_CLASSES_ROOT, where the shell looks; Wine 8 does
# not: the values read above are copied into this prefix's machine-wide classes, as Windows
# would show them, for the shell to find.
for cle in .grv Grv; do
    wine reg export "$CLASSES\\$cle" "$(winepath -w "$TEMP/classe.reg")" /y >/dev/null 2>&1 ||
        echec "$cle is not among the user's classes"
    iconv -f UTF-16 -t UTF-8 "$TEMP/classe.reg" |
        sed 's/^\[HKEY_CURRENT_USER\\Software\\Classes\\/[HKEY_LOCAL_MACHINE\\Software\\Classes\\/' |
        iconv -f UTF-8 -t UTF-16 >"$TEMP/machine.reg"
    wine reg import "$(winepath -w "$TEMP/machine.reg")" >/dev/null 2>&1 || echec "could not copy $cle into the machine's classes"
done

# A new game (version 1 in four bytes, every cell empty) opened from its file as the file manager would.
mkdir -p "$TEMP/Parties"
partie=$(printf '%s/Parties/partie %b.grv' "$TEMP" '\u03b6\u65e5')
{ printf '\001'; head -c 1821 /dev/zero; } >"$partie"
wine start /unix "$partie"
fenetre "$(basename "$partie")"
# Columns 1 then 4 by the keys that type "&" and "'" on AZERTY; each token falls for 0.3 s.
xdotool key ampersand
sleep 1.5
xdotool key apostrophe
sleep 1.5
xdotool key ctrl+e
for i in $(seq 1 50); do
    [ "$(od -An -tu1 -j4 -N1 "$partie" | tr -d ' ')" = 2 ] && break
    sleep 0.2
done
# Coup is byte 4; board 2 starts at byte 16 + 2 x 42, and a cell is at (column - 1) x 6 +
# (row - 1) in it.
octet() { od -An -tu1 -j"$1" -N1 "$partie" | tr -d ' '; }
[ "$(octet 4)" = 2 ] || echec "the saved game has $(octet 4) moves"
[ "$(octet 100)" = 1 ] || echec "column 1 holds $(octet 100), not player 1's token"
[ "$(octet 118)" = 2 ] || echec "column 4 holds $(octet 118), not player 2's token"

# A game under way: quitting asks first, with Qt's buttons in French.
xdotool key ctrl+q
fenetre Confirmation
xdotool key alt+o
for i in $(seq 1 50); do
    xdotool search --onlyvisible --name "$(basename "$partie")" >/dev/null || break
    sleep 0.2
done
xdotool search --onlyvisible --name "$(basename "$partie")" >/dev/null && echec "Alt+O did not answer \"Oui\" to quitting"
echo "PASS: registered, GRV.ini beside the program, opened through the registration, played by key place, saved, quit in French"
