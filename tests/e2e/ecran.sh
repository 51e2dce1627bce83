# shellcheck shell=bash
# Shared by the window tests of both builds: screenshots of the virtual X server, their
# pixels, the board's cells on screen, and waiting on what is checked. Needs TEMP, and X, Y,
# WIDTH, HEIGHT of the main window's client area (from xdotool getwindowgeometry --shell).

# Runs the command until it succeeds, for $1 seconds at most; fails then. A test waits on
# what it checks, never for a fixed time: a busy machine may take any time.
attendre_que() {
    local fin=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$fin" ] || return 1
        entre_deux
    done
}
# Between two looks, 0.1 to 0.3 s: looks that took a blink's period each would see one phase.
entre_deux() { sleep "0.$((RANDOM % 3 + 1))"; }

# The window $1 has been drawn: its image holds more than one colour.
dessinee() { [ "$(import -window "$1" -format %k info: 2>/dev/null || echo 0)" -gt 1 ]; }

# The window $1 has the keyboard and has been drawn: what is typed now reaches it.
prete() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && dessinee "$1"; }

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

# The cell (column, row) shows the colour rrggbb $3 now; VUE holds what it shows.
case_est() {
    capturer
    VUE=$(pixel $(centre "$1" "$2"))
    [ "$VUE" = "$3" ]
}

# Whether the token at (column, row) blinks in the colour rrggbb $3: it is seen both in that
# colour and as a black hole, within 60 s, and as nothing else meanwhile.
clignote() {
    local montre= cache= couleur fin=$((SECONDS + 60))
    until [ -n "$montre" ] && [ -n "$cache" ]; do
        [ "$SECONDS" -lt "$fin" ] ||
            { echo "cell ($1, $2) shown: ${montre:-no}, hidden: ${cache:-no}" >&2; return 1; }
        capturer
        couleur=$(pixel $(centre "$1" "$2"))
        case $couleur in
            "$3") montre=1 ;;
            000000) cache=1 ;;
            *) echo "cell ($1, $2) is $couleur" >&2; return 1 ;;
        esac
        entre_deux
    done
}

# The game both builds' window tests play and save, whose bytes tests/e2e/fixtures/
# victoire-colonne1.grv holds: a new game, player 1 by the key $1 (the digit row's first)
# in column 1, player 2 by clicks in column 2, until player 1's line blinks. Each move waits
# for its token to rest, which it shows in its cell: a key or a click during a fall plays
# nothing. Needs mesurer done; returns 1 with the reason on standard error when what is
# shown is wrong. The window handles its input in the order it came: the pointer is over
# column 2 before the button goes down.
jouer_victoire() {
    local tour
    xdotool key ctrl+n
    for tour in 1 2 3 4; do
        xdotool key "$1"
        attendre_que 60 case_est 1 "$tour" ffff00 || { echo "player 1's token did not rest at (1, $tour): $VUE" >&2; return 1; }
        [ "$tour" = 4 ] && break
        xdotool mousemove $(centre 2 3) click 1
        attendre_que 60 case_est 2 "$tour" ff0000 || { echo "player 2's token did not rest at (2, $tour): $VUE" >&2; return 1; }
    done
    clignote 1 1 ffff00 || { echo "the winning line does not blink" >&2; return 1; }
    capturer
    [ "$(pixel $(centre 2 1))" = ff0000 ] || { echo "player 2's token is not red" >&2; return 1; }
}
