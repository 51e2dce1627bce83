#!/bin/sh
# The installed launcher and thumbnailer entry start the installed programs by their full path.
# Usage: lanceur.sh PREFIX BINDIR (BINDIR relative to PREFIX, as CMAKE_INSTALL_BINDIR)
set -eu
prefixe=$1
programme=$prefixe/$2/GRV
lanceur=$prefixe/share/applications/org.gorvane.Gorvane.desktop
grep -qx "Exec=\"$programme\" %f" "$lanceur" || { grep Exec "$lanceur" >&2; exit 1; }
grep -qx "TryExec=$programme" "$lanceur" || { grep TryExec "$lanceur" >&2; exit 1; }
desktop-file-validate "$lanceur"
echo "$lanceur starts $programme"
vignetteur=$prefixe/$2/gorvane-vignette
vignettes=$prefixe/share/thumbnailers/org.gorvane.Gorvane.thumbnailer
grep -qx "Exec=\"$vignetteur\" -s %s %i %o" "$vignettes" || { cat "$vignettes" >&2; exit 1; }
grep -qx "TryExec=$vignetteur" "$vignettes" || { cat "$vignettes" >&2; exit 1; }
[ -x "$vignetteur" ] || { echo "no $vignetteur" >&2; exit 1; }
echo "$vignettes starts $vignetteur"
