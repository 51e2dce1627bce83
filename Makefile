# One entry point: every target installs the Debian packages it needs first.
.PHONY: all deps build run test asan bench fuzz aleatoire deb clean

FUZZ_SECONDS ?= 60
ACTIONS ?= 200000
GRAINE ?= 20261215
PARTIE_GAGNEE = tests/e2e/fixtures/victoire-colonne1.grv

all: build

deps:
	@sh tools/deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# The game alone: the tests and benchmarks are left to `make test` and `make bench`.
run: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target GRV
	./build/default/GRV

test: build
	ctest --preset default

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/default/bench/bench_model
	./build/default/bench/bench_peinture
	xvfb-run -a bench/demarrage.sh build/default/bench/grv_mesure build/default/bench/fenetre_nue $(PARTIE_GAGNEE)
	xvfb-run -a bench/cpu.sh build/default/GRV build/default/bench/fenetre_nue

# The random long run of the window, under the sanitizers, as long as asked.
aleatoire: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan --target test_fenetres
	GRV_ALEATOIRE_ACTIONS=$(ACTIONS) GRV_ALEATOIRE_GRAINE=$(GRAINE) ./build/asan/tests/test_fenetres --gtest_filter='Aleatoire*'

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	sh tools/fuzz.sh build/fuzz $(FUZZ_SECONDS)

# The Debian package, built from a copy of the tree under build/deb; prints its path.
# `make deb DEB_BUILD_OPTIONS=nocheck` skips the tests at build time.
deb: deps
	@sh tools/deb.sh

clean:
	rm -rf build
