#!/bin/bash
# Every dialog of the game used under Wine, as on Linux its home is checked: the registry of
# the user holds afterwards only what the game is asked to write, its saved-game type
# (HKEY_CURRENT_USER\Software\Classes\.grv and Grv) with its thumbnailer (.grv\ShellEx and the
# thumbnailer's CLSID), and nothing of Qt's dialogs. The colour
# chooser is Windows' own: it opens on the colour in use, offers the game's custom colours
# and keeps the player's for the run.
# Arguments: cmake, the build folder.
set -euo pipefail
CMAKE=$1
CONSTRUCTION=$2
ICI=$(cd "$(dirname "$0")" && pwd)
# TEMP, the Wine prefix, fenetre, parti, fini, registre, changements, echec.
source "$ICI/commun.sh"

dossier=$TEMP/Gorvane
"$CMAKE" --install "$CONSTRUCTION" --prefix "$dossier" --strip >/dev/null
wineboot -i >/dev/null 2>&1

# The value of a key of GRV.ini.
couleur() { tr -d '\r' <"$dossier/GRV.ini" | sed -n "s/^$1=//p"; }

AVANT=$(registre)
cd "$TEMP"
wine "$dossier/GRV.exe" &
PID=$!
fenetre "Zorvel's Gorvane"
plateau=$(couleur Plateau)
[ -n "$plateau" ] || echec "GRV.ini has no board colour"

# The open and save dialogs, cancelled; the About box; quitting's question.
xdotool key ctrl+o
fenetre "Spécifiez un nom de partie sauvegardée"
xdotool key Escape
parti "Spécifiez un nom de partie sauvegardée"
fenetre "Zorvel's Gorvane"
# A game with a move, which there is something to save of.
xdotool key ctrl+n
sleep 1
xdotool key 1
sleep 1.5
xdotool key ctrl+e
fenetre "Spécifiez un nom à votre partie de sauvegarde"
xdotool key Escape
parti "Spécifiez un nom à votre partie de sauvegarde"
fenetre "Zorvel's Gorvane"
xdotool key F1
fenetre "À propos de GRV"
xdotool key Return
parti "À propos de GRV"

# The board's colour (the second "Changer") through Windows' own chooser, confirmed at once:
# it opened on the colour in use, which "Valider" (the sixth in the tab order) writes back.
fenetre "Zorvel's Gorvane"
xdotool key ctrl+c
fenetre "Personnalisation des couleurs"
xdotool key Tab Return
fenetre "^Color$"
xdotool search --onlyvisible --name "Sélectionner une couleur" >/dev/null 2>&1 && echec "Qt's colour chooser is shown"
# Its custom colours, two rows of eight under the basic ones (Wine's dialog with its font
# here: the first slot's centre 19 and 198 pixels into the dialog, 30 and 23 pixels apart):
# the game's A to D and I to L, the others white.
capturer
attendues="ffff00 0000ff 00ffff ff00ff ffffff ffffff ffffff ffffff ff0000 00ff00 ff8000 800080 ffffff ffffff ffffff ffffff"
vues=
for k in $(seq 0 15); do vues="$vues $(pixel $((X + 19 + 30 * (k % 8))) $((Y + 198 + 23 * (k / 8))))"; done
[ "${vues# }" = "$attendues" ] || echec "the custom colours are $vues"
xdotool key Return
parti "^Color$"
fenetre "Personnalisation des couleurs"
xdotool key Tab Tab Tab Tab Return
parti "Personnalisation des couleurs"
[ "$(couleur Plateau)" = "$plateau" ] || echec "the chooser confirmed at once gave $(couleur Plateau), not $plateau"

# Player 1's colour (the third "Changer") set by a click on custom slot C, aqua.
fenetre "Zorvel's Gorvane"
xdotool key ctrl+c
fenetre "Personnalisation des couleurs"
xdotool key Tab Tab Return
fenetre "^Color$"
xdotool mousemove $((X + 19 + 30 * 2)) $((Y + 198)) click 1
sleep 0.5
xdotool key Return
parti "^Color$"
fenetre "Personnalisation des couleurs"
xdotool key Tab Tab Tab Return
parti "Personnalisation des couleurs"
[ "$(couleur Joueur1)" = $((0xFFFF00)) ] || echec "the custom slot C gave player 1 $(couleur Joueur1)"

fenetre "Zorvel's Gorvane"
xdotool key ctrl+q
fenetre Confirmation
xdotool key alt+o
fini "Alt+O did not answer \"Oui\" to quitting"
wineserver -w
APRES=$(registre)

# What changed: the registration's keys, and Wine's own session values, which Wine removes
# as the session ends.
ecrits=$(changements "$AVANT" "$APRES" | grep -v '^< \[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters\\' || true)
clsid=$(sed -n 's/^GRV_CLSID_VIGNETTE:INTERNAL=//p' "$CONSTRUCTION/CMakeCache.txt")
hors=$(grep -Ev "^> \[HKEY_CURRENT_USER\\\\Software\\\\Classes(\\\\\\.grv(\\\\ShellEx(\\\\[^]]*)?)?|\\\\Grv(\\\\[^]]*)?|\\\\CLSID(\\\\\\{$clsid\\}(\\\\InprocServer32)?)?)?\\] " <<<"$ecrits" || true)
[ -z "$hors" ] || echec "written outside the registration: $hors"
grep -q '^> \[HKEY_CURRENT_USER\\Software\\Classes\\Grv\\shell\\open\\command\] @=' <<<"$ecrits" ||
    echec "no registration seen: is the comparison right?"
echo "PASS: $(grep -c '^>' <<<"$ecrits") lines written, all of the registration; Windows' colour chooser on the colour in use with the game's custom colours"
