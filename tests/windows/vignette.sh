#!/bin/bash
# The thumbnailer's test under Wine, with what it compares against: the game installed as the
# zip lays it out (GRV.exe and the thumbnailer's DLL), and the Linux thumbnailer beside the
# Linux build's GRV, each with the same GRV.ini of colours other than the defaults beside it;
# the Linux thumbnailer's PNGs of the won game at the sizes the test asks.
# Arguments: cmake, the build folder, the test program, the Linux build's GRV.
set -euo pipefail
CMAKE=$1
CONSTRUCTION=$2
PROGRAMME=$3
VIGNETTEUR_LINUX=$(dirname "$4")/gorvane-vignette
ICI=$(cd "$(dirname "$0")" && pwd)
PARTIES=$ICI/../vignettes/parties
[ -x "$VIGNETTEUR_LINUX" ] || { echo "FAIL: no Linux thumbnailer at \"$VIGNETTEUR_LINUX\" (configure with -DGRV_LINUX=...)" >&2; exit 1; }
TEMP=$(mktemp -d)
trap 'rm -rf "$TEMP"' EXIT

"$CMAKE" --install "$CONSTRUCTION" --prefix "$TEMP/Gorvane" --strip >/dev/null
mkdir "$TEMP/linux" "$TEMP/png"
cp "$VIGNETTEUR_LINUX" "$TEMP/linux/"
printf '[Couleurs]\r\nFond=4210752\r\nPlateau=10485760\r\nJoueur1=49407\r\nJoueur2=3329330\r\n' |
    tee "$TEMP/Gorvane/GRV.ini" >"$TEMP/linux/GRV.ini"
for taille in 256 97; do
    env HOME="$TEMP" XDG_CONFIG_HOME="$TEMP/config" "$TEMP/linux/gorvane-vignette" -s "$taille" \
        "$PARTIES/gagnee.grv" "$TEMP/png/gagnee-$taille.png"
done

GRV_VIGNETTE_JEU=$(winepath -w "$TEMP/Gorvane/GRV.exe") GRV_VIGNETTE_PARTIES=$(winepath -w "$PARTIES") \
    GRV_VIGNETTE_ATTENDUES=$(winepath -w "$TEMP/png") wine "$PROGRAMME"
