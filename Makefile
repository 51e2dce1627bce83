# One entry point: every target installs the Debian packages it needs first.
.PHONY: all deps build run test asan bench fuzz clean

FUZZ_SECONDS ?= 60

all: build

deps:
	@sh tools/deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	./build/default/GRV

test: build
	ctest --preset default

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/default/bench/bench_model

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	sh tools/fuzz.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
