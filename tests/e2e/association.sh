#!/bin/bash
# The saved-game type the program registers at start, as the desktop's own clients see it:
# the type of a ".grv" file, and opening one from the file manager starts the program file
# that registered it with that game, also from a path that needs quoting or the link.
source "$(dirname "$0")/commun.sh"
FIXTURE=$(cd "$(dirname "$0")" && pwd)/fixtures/victoire-colonne1.grv
# Nothing installed system-wide may answer in our place.
export XDG_DATA_DIRS=/usr/share
PARTIES="$TEMP/mes parties"
mkdir -p "$PARTIES"

demarrer
arreter
# The desktop's caches are refreshed once the window is up, by tools left running on their own.
attendre_outils || echec "the desktop's cache tools did not end"
cp "$FIXTURE" "$PARTIES/partie.grv"
# xdg-mime asks gio in a GNOME session; without a desktop it would ask file(1).
type=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$PARTIES/partie.grv")
[ "$type" = application/x-gorvane-save ] || echec "a saved game is of type '$type' (is the registration called at start?)"

# Opened from the desktop, the game is shown: player 2's tokens stand in column 2.
gio open "$PARTIES/partie.grv" || echec "gio open failed"
attendre_fenetre "Zorvel's Gorvane $(litteral "[$PARTIES/partie.grv]")"
mesurer
[ "$(pixel $(centre 2 1))" = ff0000 ] || echec "the saved game is not shown: cell (2, 1) is $(pixel $(centre 2 1))"
arreter
echo "type $type; gio open shows the game with its path in the caption"

# A copy of the program at $1 registers itself at its first start; a saved game then opens
# in that copy.
ouvrir_avec_copie() {
    local dossier=$1 partie="$PARTIES/$2.grv"
    mkdir -p "$dossier"
    cp "$GRV" "$dossier/GRV"
    GRV="$dossier/GRV" demarrer
    arreter
    cp "$FIXTURE" "$partie"
    gio open "$partie" || echec "gio open failed for the copy in $dossier"
    attendre_fenetre "Zorvel's Gorvane $(litteral "[$partie]")"
    [ "$(readlink "/proc/$PID/exe")" = "$(readlink -f "$dossier/GRV")" ] ||
        echec "$partie opened in $(readlink "/proc/$PID/exe"), not in the copy in $dossier"
    arreter
    echo "opened in the copy in $dossier"
}
# Quoted and escaped in the entry.
ouvrir_avec_copie "$TEMP/l'été \"chez\" \$HOME \`id\` \\ moi" guillemets
# Reached through the link.
ouvrir_avec_copie "$TEMP/100% = \"jeu\" \$HOME" pourcent
