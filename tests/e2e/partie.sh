#!/bin/bash
# A whole game in the real window: Ctrl+N, player 1 by digit keys and player 2 by mouse
# clicks, a win whose line blinks, then Ctrl+E through the real save dialog.
source "$(dirname "$0")/commun.sh"
FIXTURE=$(dirname "$0")/fixtures/victoire-colonne1.grv
demarrer
mesurer
xdotool key ctrl+n
sleep 0.3
for tour in 1 2 3 4; do
    xdotool key 1
    sleep 0.6
    [ "$tour" = 4 ] && break
    xdotool mousemove $(centre 2 3) sleep 0.1 click 1
    sleep 0.6
done
# The line blinks: within a second and a half the bottom cell of column 1 is seen both
# as a yellow token and as a black hole.
vu_jaune= vu_noir=
for i in $(seq 1 12); do
    capturer
    case $(pixel $(centre 1 1)) in
        ffff00) vu_jaune=1 ;;
        000000) vu_noir=1 ;;
        *) echec "cell (1, 1) is $(pixel $(centre 1 1))" ;;
    esac
    [ "$(pixel $(centre 2 1))" = ff0000 ] || echec "player 2's token is not red"
    sleep 0.12
done
[ -n "$vu_jaune" ] && [ -n "$vu_noir" ] || echec "the winning line does not blink (shown: $vu_jaune, hidden: $vu_noir)"

xdotool key ctrl+e
DIALOGUE=$(timeout 10 xdotool search --sync --onlyvisible --name "Spécifiez un nom" | head -n 1) || echec "no save dialog"
xdotool windowactivate --sync "$DIALOGUE" 2>/dev/null || xdotool windowfocus --sync "$DIALOGUE"
sleep 0.3
xdotool type --delay 20 "$TEMP/victoire"
xdotool key Return
for i in $(seq 1 50); do [ -f "$TEMP/victoire.grv" ] && break; sleep 0.1; done
[ -f "$TEMP/victoire.grv" ] || echec "no file saved (the default extension should be added)"
cmp "$TEMP/victoire.grv" "$FIXTURE" || echec "the saved game differs from the expected bytes"
xdotool search --name "Zorvel's Gorvane \[$TEMP/victoire.grv\]" >/dev/null || echec "the caption does not name the file"
echo "won by keys and clicks, blink seen in both phases, saved byte for byte"
