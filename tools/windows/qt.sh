#!/bin/sh
# Builds Qt for 64-bit Windows with MinGW-w64, from Debian's source of the very Qt the Linux
# build uses (qt6-base, whose moc, rcc and uic then serve both builds), as static libraries:
# GRV.exe needs no DLL beside it. Only what the game and its tests link: Core, Gui, Widgets,
# Test and the Windows platform plugin. Installs into $GRV_QT_WINDOWS (default
# ~/.cache/gorvane/qt-VERSION-mingw-HASH, HASH that of the options and the toolchain file)
# and does nothing when that is already there; prints the prefix. Run it niced: it is the
# long step (see docs/PERFORMANCE.md).
set -eu
racine=$(cd "$(dirname "$0")/../.." && pwd)
. "$racine/tools/debian.sh"
# Its moc, rcc and uic are the machine's, which must be of the Qt it builds: the Windows build
# is made on Debian 12 (Qt 6.4), whose source it fetches.
release=12
if [ "$(debian_ici)" != "$release" ]; then
    echo "$0: the Windows build is made on Debian $release; this machine is Debian $(debian_ici)" >&2
    exit 1
fi
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
amont=${version%%+*}

# Left out: what the game does not use, and tablets, whose driver header Debian's source does
# not carry (its licence forbids changes). OpenGL stays: Qt 6.4's Windows platform plugin does
# not build without it.
options="-DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_static_runtime=ON
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
    -DINPUT_libpng=qt -DINPUT_libjpeg=qt -DINPUT_pcre=qt
    -DINPUT_harfbuzz=qt -DINPUT_freetype=qt -DINPUT_doubleconversion=qt"
# A Qt built with other options or another toolchain file is another Qt: it gets a folder of
# its own rather than being taken for this one.
# shellcheck disable=SC2086 # one space between options, whatever the layout above
empreinte=$({ echo $options; cat "$racine/cmake/mingw-w64.cmake"; } | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/gorvane
prefixe=${GRV_QT_WINDOWS:-$cache/qt-$amont-mingw-$empreinte}
if [ -f "$prefixe/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
    echo "$prefixe"
    exit 0
fi
travail=$cache/qt-$amont-mingw-construction
mkdir -p "$travail"

# The source package, from Debian's archive through apt, with a source list of its own:
# the machine's apt configuration is left as it is.
if [ ! -d "$travail/source" ]; then
    apt=$travail/apt
    mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial" "$travail/paquet"
    debian_depots "$release" | sed 's|^deb |deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] |' \
        >"$apt/sources.list"
    set -- -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts" \
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
    apt-get "$@" -q update >&2
    # The installed version's source when the archive still has it, the release's otherwise.
    (cd "$travail/paquet" && { apt-get "$@" -q source --download-only "qt6-base=$version" >&2 ||
        apt-get "$@" -q source --download-only qt6-base >&2; })
    rm -rf "$travail/paquet/extrait"
    dpkg-source -x "$(ls "$travail/paquet"/qt6-base_*.dsc)" "$travail/paquet/extrait" >&2
    mv "$travail/paquet/extrait" "$travail/source"
fi

# The host's Qt: its code generators and their CMake packages.
hote=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
rm -rf "$travail/build"
debut=$(date +%s)
# shellcheck disable=SC2086 # the options, one word each
cmake -S "$travail/source" -B "$travail/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$hote" \
    -DCMAKE_INSTALL_PREFIX="$prefixe" $options >&2
cmake --build "$travail/build" >&2
cmake --install "$travail/build" >&2
fin=$(date +%s)
rm -rf "$travail/build"  # 4 GB of objects; the source stays for a later build
echo "Qt for Windows built in $((fin - debut)) s, $(du -sh "$prefixe" | cut -f1) in $prefixe" >&2
echo "$prefixe"
