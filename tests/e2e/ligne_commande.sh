#!/bin/bash
# The command line of the real program, as a table. The terminal's options answer without a
# display and leave no file behind; every other first argument is the saved game to open,
# used unchanged, a name starting with '-' included, and "--" ends the options.
source "$(dirname "$0")/commun.sh"
FIXTURE=$(cd "$(dirname "$0")" && pwd)/fixtures/victoire-colonne1.grv
VERSION=$2

# A copy in a folder of its own, which would take a GRV.ini written beside the program.
mkdir -p "$TEMP/programme" "$TEMP/parties"
cp "$GRV" "$TEMP/programme/GRV"
GRV=$TEMP/programme/GRV
for nom in partie.grv --help -partie.grv -reverse; do cp "$FIXTURE" "$TEMP/parties/$nom"; done
cd "$TEMP/parties"

# arguments | what stdout starts with
REPONSES=(
    "--help|Zorvel's Gorvane : quatre en ligne"
    "-h|Zorvel's Gorvane : quatre en ligne"
    "--help partie.grv|Zorvel's Gorvane : quatre en ligne"
    "--version|GRV (Gorvane) $VERSION"
)
for cas in "${REPONSES[@]}"; do
    read -ra arguments <<<"${cas%%|*}"
    attendu=${cas#*|}
    # No display at all: a window, even a failed attempt at one, would end the program in error.
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GRV" "${arguments[@]}" >"$TEMP/sortie" 2>"$TEMP/erreurs" || code=$?
    [ "$code" = 0 ] || echec "GRV ${arguments[*]}: exit $code, $(cat "$TEMP/erreurs")"
    [ ! -s "$TEMP/erreurs" ] || echec "GRV ${arguments[*]} wrote on stderr: $(cat "$TEMP/erreurs")"
    case $(head -n 1 "$TEMP/sortie") in
        "$attendu"*) ;;
        *) echec "GRV ${arguments[*]} printed: $(cat "$TEMP/sortie")" ;;
    esac
    reste=$(find "$TEMP/programme" "$HOME" "$XDG_RUNTIME_DIR" "$TEMP/parties" -mindepth 1 \
        ! -path "$GRV" ! -path "$TEMP/parties/*.grv" ! -path "$TEMP/parties/--help" ! -path "$TEMP/parties/-reverse")
    [ -z "$reste" ] && [ ! -e "$XDG_CONFIG_HOME" ] && [ ! -e "$XDG_DATA_HOME" ] ||
        echec "GRV ${arguments[*]} left files: $reste $(ls -d "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" 2>/dev/null)"
    echo "GRV ${arguments[*]}: exit 0, $(head -n 1 "$TEMP/sortie")"
done
grep -q "^Utilisation : GRV \[PARTIE.grv\]$" <(env -u DISPLAY "$GRV" --help) || echec "no usage line"
env -u DISPLAY "$GRV" --help >/dev/full 2>/dev/null && echec "an answer that could not be written exits 0"

# arguments | the main window's caption, or the error box's
FENETRES=(
    "partie.grv|Zorvel's Gorvane [partie.grv]"
    "partie.grv --help|Zorvel's Gorvane [partie.grv]"
    "-partie.grv|Zorvel's Gorvane [-partie.grv]"
    "-- --help|Zorvel's Gorvane [--help]"
    "-- -reverse|Zorvel's Gorvane [-reverse]"
    "-reverse|Zorvel's Gorvane [-reverse]"  # none of Qt's own options: the game's name
    "-- partie.grv -h|Zorvel's Gorvane [partie.grv]"
    "--|Zorvel's Gorvane"
    "--aide|Impossible d'ouvrir le fichier automatiquement"
)
for cas in "${FENETRES[@]}"; do
    read -ra arguments <<<"${cas%%|*}"
    titre=${cas#*|}
    "$GRV" "${arguments[@]}" &
    PID=$!
    trouvee=$(timeout 30 xdotool search --sync --onlyvisible --name "^$(litteral "$titre")\$" | head -n 1) ||
        echec "GRV ${arguments[*]}: no window named $titre"
    [ "$(xdotool getwindowpid "$trouvee")" = "$PID" ] || echec "GRV ${arguments[*]}: the window is another program's"
    autres=$(xdotool search --onlyvisible --pid "$PID" | grep -vx "$trouvee" || true)
    [ -z "$autres" ] || echec "GRV ${arguments[*]}: other windows: $(for w in $autres; do xdotool getwindowname "$w"; done)"
    arreter
    echo "GRV ${arguments[*]}: $titre"
done

# A saved game whose name is not UTF-8 (Latin-1 "été", as old archives hold), one move
# before its win: it opens under exactly its bytes, the caption shows the bytes it cannot
# decode as U+FFFD, and Ctrl+E after the winning move saves back to those same bytes.
latin1=$'\xe9t\xe9.grv'
cp "$FIXTURE" "$latin1"
printf '\006' | dd of="$latin1" bs=1 seek=4 conv=notrunc status=none   # Coup 6 of 7
printf '\000' | dd of="$latin1" bs=1 seek=15 conv=notrunc status=none  # no winner yet
"$GRV" "$latin1" &
PID=$!
FENETRE=$(timeout 30 xdotool search --sync --onlyvisible --name "^Zorvel's Gorvane \[�t�\.grv\]$" | head -n 1) ||
    echec "no window named after the Latin-1 game: $(xdotool search --onlyvisible --pid "$PID" getwindowname 2>&1)"
activer
mesurer
# The winning move; its token rests in column 1, row 4, then the game is saved.
xdotool key 1
attendre_que 60 case_est 1 4 ffff00 || echec "the winning token did not rest at (1, 4): $VUE"
xdotool key ctrl+e
attendre_que 30 cmp -s "$latin1" "$FIXTURE" || cmp "$latin1" "$FIXTURE" ||
    echec "the Latin-1 game was not saved back under its own name"
[ "$(ls | wc -l)" = 5 ] || echec "other files beside the saved games: $(ls)"
arreter
echo "GRV \\xe9t\\xe9.grv: opened, played and saved under its own bytes"
