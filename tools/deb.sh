#!/bin/sh
# Builds the Debian package from a copy of the project under build/deb, so that the tree
# stays clean, and prints the package's path. DEB_BUILD_OPTIONS=nocheck leaves the tests out.
#   tools/deb.sh             on this machine, with what it has installed, into build/deb
#   tools/deb.sh propre 13   from the source package, by sbuild, in a clean chroot of that Debian
#                            release that holds nothing but build-essential and the
#                            Build-Depends, into build/deb-13
# The clean chroot is made from Debian's archive by mmdebstrap, kept as a tarball in
# ~/.cache/gorvane and made again when its recipe or the Build-Depends change, or when it is
# a month old (sbuild brings it up to date at each build in between). A package built for a
# release carries it in its version, after a tilde, as Debian's own builds for a stable
# release do: 1.0.0~deb12u1 for Debian 12, which sorts before 1.0.0~deb13u1, so that upgrading
# the system upgrades the game.
set -eu
cd "$(dirname "$0")/.."
. tools/debian.sh
mode=${1:-machine}
version=$(dpkg-parsechangelog -S Version)
if [ "$mode" = propre ]; then
    release=${2:?"usage: $0 propre RELEASE ($DEBIAN_RELEASES)"}
    nom=$(debian_nom "$release")
    dossier=build/deb-$release
else
    dossier=build/deb
fi
sources=$dossier/gorvane-$version
rm -rf "$dossier"
mkdir -p "$sources"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # What git knows and what is new but not ignored: a file deleted but not yet committed is skipped.
    git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$sources"
else
    tar --exclude=./build -cf - . | tar -xf - -C "$sources"
fi

# Prints the clean chroot's tarball for the source package $1, made first when missing or a
# month old: build-essential and that package's Build-Depends, installed as sbuild installs
# them (no Recommends), so that a build does not fetch and unpack them each time. Its name
# holds a digest of its recipe and of the Build-Depends: another list is another chroot.
chroot_propre() {
    depots=$(debian_depots "$release")
    options=--variant=buildd
    dependances=$(grep '^Build-Depends' "$1")
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/gorvane
    empreinte=$(printf '%s\n' "$options" "$depots" "$dependances" | sha256sum | cut -c1-12)
    tarball=$cache/debian$release-buildd-$empreinte.tar
    if [ -z "$(find "$tarball" -mtime -30 2>/dev/null)" ]; then
        mkdir -p "$cache"
        rm -f "$cache/debian$release"-buildd-*.tar*
        echo "$depots" | nice mmdebstrap --quiet --format=tar $options \
            --customize-hook="copy-in $1 /tmp" \
            --chrooted-customize-hook="apt-get build-dep -y -q --no-install-recommends /tmp/$(basename "$1")" \
            --customize-hook='rm "$1"/tmp/'"$(basename "$1")" \
            "$nom" "$tarball.partiel" - >&2
        mv "$tarball.partiel" "$tarball"
    fi
    echo "$tarball"
}

# The source package too, whose tests autopkgtest runs (tests/paquet/installer.sh).
(cd "$dossier" && dpkg-source -b "gorvane-$version" >/dev/null)
if [ "$mode" = propre ]; then
    tarball=$(chroot_propre "$dossier/gorvane_$version.dsc")
    # sbuild's chroot is a user namespace, whose root is mapped onto the subordinate ids of
    # whoever runs it: root needs a range of its own there too.
    if [ "$(id -u)" = 0 ] && ! grep -q '^root:' /etc/subuid 2>/dev/null; then
        usermod --add-subuids 100000-165535 --add-subgids 100000-165535 root
    fi
    suffixe=~deb${release}u1
    mainteneur=$(sed -n 's/^Maintainer: //p' debian/control)
    (cd "$dossier" && nice sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$nom" \
        --append-to-version="$suffixe" --make-binNMU="Built for Debian $release ($nom)." --binNMU=0 \
        --maintainer="$mainteneur" --no-arch-all \
        --no-run-lintian --no-run-piuparts --no-run-autopkgtest --nolog \
        "gorvane_$version.dsc")
    version=$version$suffixe
else
    (cd "$sources" && dpkg-buildpackage -b -us -uc -Jauto)
fi
paquet=$(pwd)/$dossier/gorvane_${version}_$(dpkg --print-architecture).deb
[ -f "$paquet" ] || { echo "no package at $paquet" >&2; exit 1; }
echo "Package: $paquet"
