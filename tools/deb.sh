#!/bin/sh
# Builds the Debian package from a copy of the project under build/deb, so that the tree
# stays clean, and prints the package's path. DEB_BUILD_OPTIONS=nocheck leaves the tests out.
set -eu
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
sources=build/deb/gorvane-$version
rm -rf build/deb
mkdir -p "$sources"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # What git knows and what is new but not ignored: a file deleted but not yet committed is skipped.
    git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$sources"
else
    tar --exclude=./build -cf - . | tar -xf - -C "$sources"
fi
(cd "$sources" && dpkg-buildpackage -b -us -uc -Jauto)
paquet=$(pwd)/build/deb/gorvane_${version}_$(dpkg --print-architecture).deb
[ -f "$paquet" ] || { echo "no package at $paquet" >&2; exit 1; }
echo "Package: $paquet"
