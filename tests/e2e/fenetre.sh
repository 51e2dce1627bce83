#!/bin/bash
# The real program starts and shows its menu bar over a black client area.
source "$(dirname "$0")/commun.sh"
demarrer
capturer
[ "$WIDTH" -ge 392 ] || echec "window $WIDTH wide"
barre=$(pixel $((X + WIDTH - 10)) $((Y + 5)))
[ "$barre" != 000000 ] || echec "no menu bar: $barre"
for point in "$((X + 10)) $((Y + 60))" "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))" "$((X + WIDTH - 10)) $((Y + HEIGHT - 40))"; do
    couleur=$(pixel $point)
    [ "$couleur" = 000000 ] || echec "client area at $point is $couleur, not black"
done
echo "window ${WIDTH}x${HEIGHT}: menu bar $barre, client area black"
