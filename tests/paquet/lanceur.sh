#!/bin/sh
# The installed launcher starts the installed program by its full path.
# Usage: lanceur.sh PREFIX BINDIR (BINDIR relative to PREFIX, as CMAKE_INSTALL_BINDIR)
set -eu
prefixe=$1
programme=$prefixe/$2/GRV
lanceur=$prefixe/share/applications/org.gorvane.Gorvane.desktop
grep -qx "Exec=$programme %f" "$lanceur" || { grep Exec "$lanceur" >&2; exit 1; }
grep -qx "TryExec=$programme" "$lanceur" || { grep TryExec "$lanceur" >&2; exit 1; }
desktop-file-validate "$lanceur"
echo "$lanceur starts $programme"
