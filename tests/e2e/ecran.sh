# shellcheck shell=bash
# Shared by the window tests of both builds: screenshots of the virtual X server, their
# pixels, and the board's cells on screen. Needs TEMP, and X, Y, WIDTH, HEIGHT of the main
# window's client area (from xdotool getwindowgeometry --shell).

capturer() { import -window root "$TEMP/ecran.png"; }

# The colour of a screen pixel, as rrggbb.
pixel() {
    convert "$TEMP/ecran.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6 | tr 'A-F' 'a-f'
}

# The board's layout on screen, from the window's geometry and the menu bar's height
# (the first black row below the window's top, the client area being black).
mesurer() {
    capturer
    BARRE=0
    while [ "$BARRE" -lt 60 ] && [ "$(pixel $((X + 3)) $((Y + BARRE)))" != 000000 ]; do BARRE=$((BARRE + 1)); done
    CW=$WIDTH
    CH=$((HEIGHT - BARRE))
    local m=$((CW < CH ? CW : CH))
    T=$((m / 9))
    OX=$(((CW - 7 * T) / 2))
    OY=$(((CH - 6 * T) / 2))
}
# Screen coordinates of the centre of cell (column, row).
centre() { echo "$((X + OX + ($1 - 1) * T + T / 2)) $((Y + BARRE + OY + (6 - $2) * T + T / 2))"; }

# Whether the token at (column, row) blinks in the colour rrggbb $3: within a second and a
# half it is seen both in that colour and as a black hole, and as nothing else.
clignote() {
    local montre= cache= couleur i
    for i in $(seq 1 12); do
        capturer
        couleur=$(pixel $(centre "$1" "$2"))
        case $couleur in
            "$3") montre=1 ;;
            000000) cache=1 ;;
            *) echo "cell ($1, $2) is $couleur" >&2; return 1 ;;
        esac
        sleep 0.12
    done
    [ -n "$montre" ] && [ -n "$cache" ] || { echo "cell ($1, $2) shown: ${montre:-no}, hidden: ${cache:-no}" >&2; return 1; }
}

# The game both builds' window tests play and save, whose bytes tests/e2e/fixtures/
# victoire-colonne1.grv holds: a new game, player 1 by the key $1 (the digit row's first)
# in column 1, player 2 by clicks in column 2, until player 1's line blinks. Needs mesurer
# done; returns 1 with the reason on standard error when what is shown is wrong.
jouer_victoire() {
    local tour
    xdotool key ctrl+n
    sleep 0.5
    for tour in 1 2 3 4; do
        xdotool key "$1"
        sleep 0.8
        [ "$tour" = 4 ] && break
        xdotool mousemove $(centre 2 3) sleep 0.1 click 1
        sleep 0.8
    done
    clignote 1 1 ffff00 || { echo "the winning line does not blink" >&2; return 1; }
    capturer
    [ "$(pixel $(centre 2 1))" = ff0000 ] || { echo "player 2's token is not red" >&2; return 1; }
}
