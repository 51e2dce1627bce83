#!/bin/sh
# The installed launcher starts the installed program by its full path.
set -eu
prefixe=$1
lanceur=$prefixe/share/applications/org.gorvane.Gorvane.desktop
grep -qx "Exec=$prefixe/bin/GRV %f" "$lanceur" || { grep Exec "$lanceur" >&2; exit 1; }
grep -qx "TryExec=$prefixe/bin/GRV" "$lanceur" || { grep TryExec "$lanceur" >&2; exit 1; }
desktop-file-validate "$lanceur"
echo "$lanceur starts $prefixe/bin/GRV"
