#!/bin/bash
# A whole game in the real window: Ctrl+N, player 1 by digit keys and player 2 by mouse
# clicks, a win whose line blinks, then Ctrl+E through the real save dialog.
source "$(dirname "$0")/commun.sh"
FIXTURE=$(dirname "$0")/fixtures/victoire-colonne1.grv
demarrer
mesurer
jouer_victoire 1 || echec "the game to a win went wrong"

xdotool key ctrl+e
DIALOGUE=$(timeout 30 xdotool search --sync --onlyvisible --name "Spécifiez un nom" | head -n 1) || echec "no save dialog"
xdotool windowactivate --sync "$DIALOGUE" 2>/dev/null || xdotool windowfocus --sync "$DIALOGUE"
attendre_que 30 prete "$DIALOGUE" || echec "the save dialog has not the keyboard, or is not drawn"
xdotool type --delay 20 "$TEMP/victoire"
xdotool key Return
attendre_que 30 test -f "$TEMP/victoire.grv" || echec "no file saved (the default extension should be added)"
cmp "$TEMP/victoire.grv" "$FIXTURE" || echec "the saved game differs from the expected bytes"
xdotool search --name "Zorvel's Gorvane \[$TEMP/victoire.grv\]" >/dev/null || echec "the caption does not name the file"
echo "won by keys and clicks, blink seen in both phases, saved byte for byte"
