# Thin wrapper over the CMake build. `make run` and `make test` are the README's two commands.
JOBS ?= $(shell nproc)
BUILD := build/linux
ASAN_BUILD := build/asan
BENCH_BUILD := build/bench

.PHONY: all deps build run test unit-tests asan-tests fuzz fuzz-smoke bench windows windows-e2e browser-test clean
WINDOWS_BUILD := build/windows

all: build

deps:
	scripts/install-deps
	tests/windows/install-deps

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	mkdir -p out
	$(BUILD)/src/cli/pitboard examples/gtr_race.txt -o out/gtr_race.html
	$(BUILD)/src/cli/pitboard site --title "Pitboard examples" -o out/site examples examples/race07_weekend

unit-tests: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

asan-tests:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPITBOARD_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: deps unit-tests asan-tests fuzz-smoke windows-e2e browser-test

# Every fuzz target for FUZZ_SECONDS each (clang, libFuzzer, ASan, UBSan).
FUZZ_SECONDS ?= 600
fuzz:
	fuzz/run $(FUZZ_SECONDS)

fuzz-smoke:
	fuzz/run 30

# The benchmark table, then the whole command against copying its bytes, and its
# memory; then pitboard site over 100 logs, and over a league's season.
bench: build
	cmake --preset bench
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target pitboard_bench pitboard_make_log pitboard_make_season
	$(BENCH_BUILD)/bench/pitboard_bench
	bench/compare
	bench/site
	bench/league

# Pitboard.exe and pitboard-cli.exe, cross-compiled for 32-bit Windows.
windows:
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release -DPITBOARD_WERROR=ON
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The dialog under Wine in an Xvfb display, driven by xdotool.
windows-e2e: windows build
	tests/windows/run

# The example pages in headless Chromium.
browser-test: build
	tests/browser/run

clean:
	rm -rf build out
