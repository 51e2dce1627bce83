#!/bin/bash
# The real window read over AT-SPI, as a screen reader reads it: a new game, moves by the
# digit keys, the cell's name, the turn and the status line read back from the tree, and
# what a reader is told when a token rests and when the game is won.
# Run inside dbus-run-session: the accessibility bus is started on that session bus.
source "$(dirname "$0")/commun.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
lire() { /usr/bin/python3 "$(dirname "$0")/lecteur_atspi.py" "$@"; }
attendu() { [ "$2" = "$3" ] || echec "$1 reads '$2', not '$3'"; }

lire bus  # the game connects to the accessibility bus only if it runs already
demarrer
xdotool key ctrl+n
sleep 0.3
xdotool key 3
sleep 0.8
cellule=$(lire case 3 1)
attendu "cell (3, 1)" "$cellule" "Colonne 3, ligne 1, joueur 1"
plateau=$(lire plateau | paste -sd '|')
attendu "the board" "$plateau" "Plateau|Joueur 1 jaune, joueur 2 rouge."
attendu "cell (3, 2)" "$(lire case 3 2)" "Colonne 3, ligne 2, vide"

mesurer
xdotool mousemove $(centre 4 3)
sleep 0.3
statut=$(lire statut)
attendu "the status line" "$statut" "Tapez 4 ou cliquez pour lâcher un pion dans la colonne 4."

# A move is told once, when its token rests, not at each row of its fall.
coup=$(lire ecouter 1000 5)
attendu "what a move in column 5 tells" "$coup" "nom|table cell|Colonne 5, ligne 1, joueur 2
nom|table column header|1 pion
nouvelle|notification|Joueur 2 en colonne 5, ligne 1. Au tour du joueur 1."

# Player 1 fills column 1; the win is told once, and the blink that follows tells nothing.
for touche in 1 2 1 2 1 2; do
    xdotool key $touche
    sleep 0.5
done
victoire=$(lire ecouter 2500 1)
attendu "what the winning move tells" "$victoire" "nom|table cell|Colonne 1, ligne 1, joueur 1, gagnante
nom|table cell|Colonne 1, ligne 2, joueur 1, gagnante
nom|table cell|Colonne 1, ligne 3, joueur 1, gagnante
nom|table cell|Colonne 1, ligne 4, joueur 1, gagnante
nom|table column header|4 pions
nouvelle|notification|Joueur 1 en colonne 1, ligne 4. Le joueur 1 a gagné. Quatre à la verticale, de la colonne 1, \
ligne 1 à la colonne 1, ligne 4.
nom|status bar|Le joueur 1 a gagné. Pour rejouer, menu Partie, Nouvelle, contrôle N."
echo "read over AT-SPI:"
echo "  $cellule"
echo "  board: $plateau"
echo "  status: $statut"
echo "  told by the move in column 5:"
echo "$coup" | sed 's/^/    /'
echo "  told by the winning move and 2.5 s of blinking:"
echo "$victoire" | sed 's/^/    /'
