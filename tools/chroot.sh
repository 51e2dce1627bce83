#!/bin/sh
# Runs a command in a fresh machine of a Debian release: a chroot made by mmdebstrap from the
# archive, holding what a new C++ machine of ours ships and nothing of the project, with a copy
# of this tree (what git knows) in /root/gorvane. As root.
#   tools/chroot.sh 13 'make run'          in a new chroot, removed afterwards
#   GRV_CHROOT=/srv/t13 tools/chroot.sh 13 'make test'
#                                          in that folder, kept, so that a second command finds
#                                          what the first installed and built (the copy of the
#                                          tree is brought up to date, its build folder kept)
#   GRV_CHROOT_AVEC=build/deb-13 tools/chroot.sh 13 '...'
#                                          with those paths of the tree copied in too (outputs
#                                          that git does not know)
# The machine's base is kept as a tarball in ~/.cache/gorvane, made again when its recipe
# changes or when it is a month old; the project's packages are never in it.
set -eu
cd "$(dirname "$0")/.."
. tools/debian.sh
[ $# -eq 2 ] || { echo "usage: $0 RELEASE COMMAND" >&2; exit 2; }
release=$1
commande=$2
nom=$(debian_nom "$release")
[ "$(id -u)" = 0 ] || { echo "$0: run as root (it mounts and chroots)" >&2; exit 1; }

# What a new machine brings: the compiler, CMake, ninja, git, make, GoogleTest and Google
# Benchmark; no pkg-config, no Qt.
machine=build-essential,ca-certificates,cmake,ninja-build,git,make,googletest,libgtest-dev,libgmock-dev,libbenchmark-dev
depots=$(debian_depots "$release")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/gorvane
empreinte=$(printf '%s\n' "$machine" "$depots" | sha256sum | cut -c1-12)
base=$cache/debian$release-machine-$empreinte.tar
if [ -z "$(find "$base" -mtime -30 2>/dev/null)" ]; then
    mkdir -p "$cache"
    rm -f "$cache/debian$release"-machine-*.tar*
    echo "$depots" | nice mmdebstrap --quiet --variant=apt --format=tar --include="$machine" \
        "$nom" "$base.partiel" - >&2
    mv "$base.partiel" "$base"
fi

racine=${GRV_CHROOT:-}
garder=yes
if [ -z "$racine" ]; then
    racine=$(mktemp -d /tmp/gorvane-debian$release.XXXXXX)
    garder=
fi
mkdir -p "$racine"
[ -e "$racine/etc/debian_version" ] || tar -xf "$base" -C "$racine"
cp /etc/resolv.conf "$racine/etc/resolv.conf"
mkdir -p "$racine/root/gorvane"
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$racine/root/gorvane"
for chemin in ${GRV_CHROOT_AVEC:-}; do
    tar -cf - "$chemin" | tar -xf - -C "$racine/root/gorvane"
done

# Its own mount namespace, so that every mount goes with it, and its own process namespace, so
# that nothing it started outlives it.
status=0
unshare --mount --pid --fork --kill-child --mount-proc="$racine/proc" sh -eu -c '
    racine=$1
    mount --make-rprivate /
    # The root a mount point of its own, as on a machine: a sandbox inside (bubblewrap, which
    # the GNOME thumbnail factory starts thumbnailers in) pivots from it.
    mount --rbind "$racine" "$racine"
    mount --rbind /dev "$racine/dev"
    mount --rbind /sys "$racine/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$racine/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$racine/tmp"
    exec chroot "$racine" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        sh -c "cd /root/gorvane && $2" </dev/null
' sh "$racine" "$commande" || status=$?
[ -n "$garder" ] || rm -rf "$racine"
exit $status
