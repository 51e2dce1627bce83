#!/bin/sh
# The version of CMake's project() is the one of the package's changelog (its newest entry)
# and of the metainfo's newest release.
set -eu
version=$1
sources=$2
changelog=$(dpkg-parsechangelog -l "$sources/debian/changelog" -S Version)
# A Debian revision (-1) and a build's release (~deb13u1, tools/deb.sh) are the packaging's
# own; the program's version is before them.
changelog=${changelog%~deb*}
[ "${changelog%-*}" = "$version" ] || { echo "debian/changelog: $changelog, project(): $version" >&2; exit 1; }
release=$(grep -o '<release version="[^"]*"' "$sources/data/org.gorvane.Gorvane.metainfo.xml" | head -n 1 | cut -d'"' -f2)
[ "$release" = "$version" ] || { echo "metainfo <releases>: '$release', project(): $version" >&2; exit 1; }
echo "version $version in project(), debian/changelog and the metainfo"
