#!/bin/sh
# The Windows Installer package beside the zip, from the very files the zip holds (the build's
# installation, stripped), packed by wixl (msitools). Argument: the Windows build folder,
# configured and built; prints the package's path.
set -eu
construction=$(cd "$1" && pwd)
racine=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt")
clsid=$(sed -n 's/^GRV_CLSID_VIGNETTE:INTERNAL=//p' "$construction/CMakeCache.txt")
arbre=$construction/msi/arbre
rm -rf "$arbre"
cmake --install "$construction" --prefix "$arbre" --strip >/dev/null
paquet=$construction/msi/Gorvane-$version-windows-x64.msi
# wixl takes the files' paths relative to the folder it runs in.
(cd "$construction" && wixl -a x64 -D Version="$version" -D ClsidVignette="$clsid" -D Racine=msi/arbre -D Icone=GRV.ico \
    -o "$paquet" "$racine/tools/windows/Gorvane.wxs")
echo "$paquet"
