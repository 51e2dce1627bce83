#!/bin/bash
# The program writes nothing to the user's folders but its file-type registration: the open
# dialog, the colour dialog and its colour chooser opened and cancelled, then Ctrl+Q, with
# the scratch home (configuration and data) listed, each file with its size and checksum,
# before and after. GRV.ini stays beside the program, in the build tree.
source "$(dirname "$0")/commun.sh"
demarrer_openbox

inventaire() {
    cd "$TEMP" && find . \( -path ./run -o -path ./openbox \) -prune -o -type d -printf '%p/\n' -o -type f \
        -printf '%p %s ' -exec sh -c 'md5sum <"$1" | cut -d" " -f1' _ {} \; -o -printf '%p ?\n' | sort
}
# Waits until the window $1 is gone.
attendre_fin() { attendre_que 30 cachee "$1" || echec "$2 did not close"; }

AVANT=$(inventaire)
demarrer
xdotool key ctrl+o
dialogue=$(attendre_dialogue "^Spécifiez un nom de partie sauvegardée$")
xdotool key Escape
attendre_fin "$dialogue" "the open dialog"
xdotool key ctrl+c
couleurs=$(attendre_dialogue "^Personnalisation des couleurs$")
xdotool key Return  # "Changer" of the background has the focus
choix=$(attendre_dialogue "^Sélectionner une couleur$")
xdotool key Escape
attendre_fin "$choix" "the colour chooser"
xdotool key Escape
attendre_fin "$couleurs" "the colour dialog"
xdotool key ctrl+q
wait "$PID" || echec "the program ended with status $?"
PID=
attendre_outils || echec "the desktop's cache tools did not end"
APRES=$(inventaire)

# The registration's folders under $XDG_DATA_HOME are the only new entries; nothing changed.
ecrits=$(diff <(echo "$AVANT") <(echo "$APRES") | grep '^[<>]' || true)
hors=$(grep -Ev '^> \./data/((applications|mime|icons|thumbnailers)(/| |$).*)?$' <<<"$ecrits" || true)
[ -z "$hors" ] || echec "written outside the registration: $hors"
grep -q '^> \./data/applications/' <<<"$ecrits" || echec "no registration seen: is the listing right?"
echo "$(grep -c '^>' <<<"$ecrits") entries written, all of the registration"
