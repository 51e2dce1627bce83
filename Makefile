# One entry point: every target installs the Debian packages it needs first, and no more
# (the sections of tools/packages.txt).
.PHONY: all build run test orca asan isoles bench fuzz aleatoire deb deb-propre windows test-windows bench-windows clean

FUZZ_SECONDS ?= 60
ACTIONS ?= 200000
GRAINE ?= 20261215
TOURS_WINDOWS ?= 21
PARTIE_GAGNEE = tests/e2e/fixtures/victoire-colonne1.grv

all: build

# Tests run side by side, twice as many as there are cores: most of them wait on a window, a
# reader or Wine rather than compute. `make test JOBS=1` runs them one at a time.
JOBS ?= $(shell echo $$(( $$(nproc) * 2 )))

# Everything: the game, the tests and the benchmarks.
build:
	@sh tools/deps.sh run test bench
	@cmake --preset default -DGRV_TESTS=ON -DGRV_BENCH=ON >/dev/null
	@cmake --build --preset default

# The game alone, in the one build folder the tests share: each builds only its targets, so
# that neither rebuilds what the other built.
run:
	@sh tools/deps.sh run
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target GRV
	./build/default/GRV

test:
	@sh tools/deps.sh run test orca
	@cmake --preset default -DGRV_TESTS=ON >/dev/null
	@cmake --build --preset default
	ctest --preset default -j $(JOBS)

# The games played with Orca (a steps file each), one after the other: prints what it spoke,
# and fails where it did not say what it must.
orca:
	@sh tools/deps.sh run test orca
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target GRV
	@r=0; for etapes in tests/e2e/orca_*.txt; do \
	    GRV_ORCA_LOCALES=$(CURDIR)/build/default/tests/orca-locales \
	        bash tests/e2e/orca.sh build/default/GRV $$etapes || r=1; \
	done; exit $$r

# The sanitizers' run leaves out the games played with Orca: they check speech, which the
# sanitizers' slowdown would only make late.
asan:
	@sh tools/deps.sh run test
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	ctest --preset asan -j $(JOBS) -LE orca

# Each file compiled alone, without the precompiled header and the batches, as CI does once:
# an include a file lacks, or a name two files both keep to themselves, shows here.
isoles:
	@sh tools/deps.sh run test bench
	@cmake --preset isoles >/dev/null
	@cmake --build --preset isoles

bench: build
	./build/default/bench/bench_model
	./build/default/bench/bench_peinture
	bash tests/support/xvfb.sh -s -noreset bench/demarrage.sh build/default/bench/grv_mesure build/default/bench/fenetre_nue $(PARTIE_GAGNEE)
	bash tests/support/xvfb.sh -s -noreset bench/cpu.sh build/default/GRV build/default/bench/fenetre_nue
	bench/vignette.sh build/default $(PARTIE_GAGNEE)
	@# Where a newcomer's time goes: a fresh clone configured, built and tested.
	bash bench/construction.sh

# The random long run of the window, under the sanitizers, as long as asked.
aleatoire:
	@sh tools/deps.sh run test
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan --target test_fenetres
	GRV_ALEATOIRE_ACTIONS=$(ACTIONS) GRV_ALEATOIRE_GRAINE=$(GRAINE) ./build/asan/tests/test_fenetres --gtest_filter='Aleatoire*'

fuzz:
	@sh tools/deps.sh run fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	sh tools/fuzz.sh build/fuzz $(FUZZ_SECONDS)

# The Debian package, built from a copy of the tree under build/deb; prints its path.
# `make deb DEB_BUILD_OPTIONS=nocheck` skips the tests at build time.
deb:
	@sh tools/deps.sh run test deb
	@sh tools/deb.sh

# The same package built as Debian's builders build it, for each Debian release (DEBIAN=13 for
# one): from its source package, by sbuild, in a clean chroot of that release holding its
# Build-Depends alone, with the tests that need no desktop session (the chroots are cached in
# ~/.cache/gorvane); into build/deb-12 and build/deb-13. `bash tests/paquet/installer.sh
# build/deb-12/gorvane_*.deb`, as root on Debian 12, then runs its autopkgtest.
DEBIAN ?= 12 13
deb-propre:
	@sh tools/deps.sh deb
	@for r in $(DEBIAN); do sh tools/deb.sh propre $$r || exit 1; done

# The game for 64-bit Windows, cross-built with MinGW-w64: prints the paths of the zip, under
# build/windows/zip, and of the installer, under build/windows/msi. Qt for Windows is built
# once, into ~/.cache/gorvane (the long step: see docs/PERFORMANCE.md).
QT_WINDOWS = $$(nice -n 15 sh tools/windows/qt.sh)
# build/windows configured against that Qt; against another (built with other options) it is
# configured from nothing, since CMake would keep the packages it found in the old one.
CONFIGURER_WINDOWS = qt=$(QT_WINDOWS) && \
	{ grep -qsx "CMAKE_PREFIX_PATH:[A-Z]*=$$qt" build/windows/CMakeCache.txt || rm -f build/windows/CMakeCache.txt; } && \
	cmake --preset windows -DCMAKE_PREFIX_PATH="$$qt"

windows:
	@sh tools/deps.sh run windows
	@$(CONFIGURER_WINDOWS) -DGRV_TESTS=OFF >/dev/null
	@cmake --build --preset windows
	@cd build/windows && cpack >/dev/null && ls "$(CURDIR)"/build/windows/zip/*.zip
	@sh tools/windows/msi.sh build/windows

# Its tests under Wine, in a Windows of their own under build/windows/wine; the Linux game
# beside them, whose saved games the Windows game's must equal and which opens them, and its
# thumbnailer, whose images the Windows thumbnailer's must equal.
test-windows:
	@sh tools/deps.sh run windows
	@# The Linux build as it stands, configured as make run does when it is not yet.
	@[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
	@cmake --build --preset default --target GRV gorvane-vignette
	@$(CONFIGURER_WINDOWS) -DGRV_TESTS=ON -DGRV_LINUX="$(CURDIR)/build/default/GRV" >/dev/null
	@cmake --build --preset windows
	@# One Wine server for the whole run, rather than one started for each test program.
	@mkdir -p build/windows/wine
	@# A server an earlier run left behind serves as well.
	WINEPREFIX="$(CURDIR)/build/windows/wine" wineserver -p 30 || true
	WINEPREFIX="$(CURDIR)/build/windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i
	ctest --preset windows -j $(JOBS)

# Start-up of the Windows build under Wine against a bare Qt window under Wine, and its
# thumbnailer's time, in a Windows of its own under build/windows/wine-bench.
bench-windows:
	@sh tools/deps.sh run windows bench
	@$(CONFIGURER_WINDOWS) -DGRV_TESTS=OFF -DGRV_BENCH=ON >/dev/null
	@cmake --build --preset windows --target fenetre_nue grv_mesure vignette_windows
	WINEPREFIX="$(CURDIR)/build/windows/wine-bench" bash tests/support/xvfb.sh -s -noreset bench/demarrage_wine.sh \
		build/windows/bench/grv_mesure.exe build/windows/bench/fenetre_nue.exe $(PARTIE_GAGNEE) $(TOURS_WINDOWS)
	WINEPREFIX="$(CURDIR)/build/windows/wine-bench" bench/vignette_wine.sh build/windows \
		build/windows/bench/vignette_windows.exe $(PARTIE_GAGNEE)

clean:
	rm -rf build
