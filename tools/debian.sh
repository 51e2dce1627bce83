# The Debian releases the project builds on, named here alone. Sourced by the scripts that make
# a chroot or read the package list:
#   debian_nom 13          trixie
#   debian_depots 13       the archive's lines for sources.list
#   debian_ici             the release of this machine (12 or 13), from /etc/os-release
# GRV_DEBIAN_ARCHIVE points the chroots at another mirror.

DEBIAN_RELEASES="12 13"
debian_archive=${GRV_DEBIAN_ARCHIVE:-http://deb.debian.org/debian}

debian_nom() {
    case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) echo "unknown Debian release: $1 (known: $DEBIAN_RELEASES)" >&2; return 2 ;;
    esac
}

debian_depots() {
    nom=$(debian_nom "$1") || return
    printf '%s\n' "deb $debian_archive $nom main" "deb $debian_archive $nom-updates main" \
        "deb $debian_archive-security $nom-security main"
}

debian_ici() {
    (. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}")
}
