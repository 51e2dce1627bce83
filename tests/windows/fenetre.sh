#!/bin/bash
# The game as a player on Windows unzips it (the build's installation, stripped), under Wine
# on a virtual X server: its first start registers saved games in the registry and puts
# GRV.ini beside it, in CRLF; a game won there by keys and clicks is saved through Windows' own
# dialog, byte for byte as the Linux build saves the same game, and the caption names it with
# backslashes; a game the Linux build saved opens
# from its file through the registration; a saved game named beyond the ANSI code page, played
# by the digit row's keys of a French keyboard, is saved over and opens in the Linux build;
# quitting asks in Qt's French ("&Oui": Alt+O answers).
# Arguments: cmake, the build folder, the Linux build's GRV.
set -euo pipefail
CMAKE=$1
CONSTRUCTION=$2
GRV_LINUX=$3
ICI=$(cd "$(dirname "$0")" && pwd)
LINUX_GAGNEE=$ICI/../e2e/fixtures/victoire-colonne1.grv
[ -x "$GRV_LINUX" ] || { echo "FAIL: no Linux build at \"$GRV_LINUX\" (configure with -DGRV_LINUX=...)" >&2; exit 1; }
# TEMP, the Wine prefix, fenetre, ouvrir, arreter, fini, valeur, echec.
source "$ICI/commun.sh"

dossier=$(printf '%s/Jeux %b/Gorvane' "$TEMP" '\u00e9t\u00e9')
"$CMAKE" --install "$CONSTRUCTION" --prefix "$dossier" --strip >/dev/null
setxkbmap fr
wineboot -i >/dev/null 2>&1

# First start, from the folder a player's file dialog opens on: the registration table, and
# the colours written beside the program.
cd "$TEMP"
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
[ "$(grep -c $'\r$' "$dossier/GRV.ini")" = "$(wc -l <"$dossier/GRV.ini")" ] || echec "GRV.ini's lines do not end in CRLF"

# The game the Linux build's window test plays: player 1 by the key that types "&" on
# AZERTY (column 1), player 2 by clicks in column 2, until player 1's line blinks.
mesurer
# The window as designed: a client area of 392 x 466 under the menu bar (whose height is
# read as that of the rows above the first black one: Windows' style draws a line under it).
[ "$WIDTH" = 392 ] && [ "$BARRE" -gt 0 ] && [ "$((HEIGHT - BARRE))" -ge 465 ] && [ "$((HEIGHT - BARRE))" -le 466 ] ||
    echec "client area ${WIDTH}x$((HEIGHT - BARRE)) under a menu bar $BARRE high, not 392x466"
jouer_victoire ampersand || echec "the game to a win went wrong"
# The board as designed: seven cells of 43 pixels from 45 pixels in, its edges blue.
read -r _ y < <(centre 1 3)
[ "$(pixel $((X + 44)) "$y")$(pixel $((X + 45)) "$y")$(pixel $((X + 346)) "$y")$(pixel $((X + 347)) "$y")" = 0000000000ff0000ff000000 ] ||
    echec "the board's edges are not at $((X + 45)) and $((X + 346)) on row $y"
# Saved through Windows' own dialog, the extension added by it: the very bytes the Linux
# build saves for this game.
xdotool key ctrl+e
fenetre "Spécifiez un nom à votre partie de sauvegarde"
xdotool type --delay 50 victoire
xdotool key Return
for i in $(seq 1 50); do [ -f "$TEMP/victoire.grv" ] && break; sleep 0.2; done
[ -f "$TEMP/victoire.grv" ] || echec "no victoire.grv saved in the dialog's folder: $(ls "$TEMP")"
cmp "$TEMP/victoire.grv" "$LINUX_GAGNEE" || echec "the game saved on Windows differs from the Linux build's bytes"
# The caption names it as Windows writes a path.
legende=$(xdotool getwindowname "$(xdotool search --onlyvisible --name 'victoire\.grv' | head -n 1)")
[ "$legende" = "Zorvel's Gorvane [$(winepath -w "$TEMP/victoire.grv")]" ] || echec "the caption reads \"$legende\""
arreter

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

# The game the Linux build saved, opened as the file manager would: the board it stores.
mkdir -p "$TEMP/Parties"
cp "$LINUX_GAGNEE" "$TEMP/Parties/linux.grv"
ouvrir "$TEMP/Parties/linux.grv"
mesurer
[ "$(pixel $(centre 1 4))" = ffff00 ] || echec "the Linux build's game lacks player 1's fourth token in column 1"
[ "$(pixel $(centre 2 3))" = ff0000 ] || echec "the Linux build's game lacks player 2's token in column 2"
[ "$(pixel $(centre 2 4))" = 000000 ] || echec "the Linux build's game shows a token above column 2's"
arreter

# A new game (version 1 in four bytes, every cell empty) opened from its file as the file manager would.
partie=$(printf '%s/Parties/partie %b.grv' "$TEMP" '\u03b6\u65e5')
{ printf '\001'; head -c 1821 /dev/zero; } >"$partie"
ouvrir "$partie"
# Shift with the digit row's first key (typing "1") and the keypad's 1 play nothing; then
# columns 1 and 4 by the keys that type "&" and "'" on AZERTY; each token falls for 0.3 s.
# (Wine 8 gives the keys of "é" and "è" no scan code under a UTF-8 locale, which the names
# here need: clavier.sh reads that row's characters under another.)
xdotool key shift+ampersand KP_1
sleep 1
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
fini "Alt+O did not answer \"Oui\" to quitting"

# The game saved on Windows, opened by the Linux build: player 1's token in column 1, player
# 2's in column 4.
(
    export HOME=$TEMP/linux XDG_CONFIG_HOME=$TEMP/linux/config XDG_DATA_HOME=$TEMP/linux/data \
        XDG_RUNTIME_DIR=$TEMP/linux/run QT_QPA_PLATFORM=xcb
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    exec "$GRV_LINUX" "$partie"
) &
PID=$!
fenetre "Zorvel's Gorvane \[.*$(basename "$partie")\]"
mesurer
[ "$(pixel $(centre 1 1))" = ffff00 ] || echec "the Linux build shows $(pixel $(centre 1 1)) for player 1's token"
[ "$(pixel $(centre 4 1))" = ff0000 ] || echec "the Linux build shows $(pixel $(centre 4 1)) for player 2's token"
[ "$(pixel $(centre 1 2))" = 000000 ] || echec "the Linux build shows a token above player 1's"
arreter
echo "PASS: registered, GRV.ini beside the program, a game won and saved as the Linux build saves it, the Linux build's game opened through the registration, a game played by key place saved over its file and opened on Linux, quit in French"
