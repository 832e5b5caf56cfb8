# Thin wrapper over the CMake build. `make run` and `make test` are the README's two commands.
JOBS ?= $(shell nproc)
BUILD := build/linux
ASAN_BUILD := build/asan
BENCH_BUILD := build/bench

.PHONY: all deps build-deps build test-build run test unit-tests asan-tests fuzz fuzz-smoke adversarial bench windows windows64 windows32 windows-e2e browser-test dist dist-test clean
WINDOWS32_BUILD := build/windows
WINDOWS64_BUILD := build/windows64

all: build

# Everything the tests need. Run by root, installs what is missing; else names it.
deps:
	scripts/install-deps
	tests/windows/install-deps

# Only what builds the program (CMake, the compiler, the headers), so that
# `make run` on a fresh machine installs little.
build-deps:
	scripts/install-deps build

# The program, without the unit tests unless a build with them was made here
# before (unit-tests).
build: build-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	mkdir -p out
	$(BUILD)/src/cli/pitboard examples/gtr_race.txt -o out/gtr_race.html
	$(BUILD)/src/cli/pitboard site --title "Pitboard examples" -o out/site examples/*.txt examples/race07_weekend

# The build with its test programs (the browser tests' page tool among them).
test-build: build-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPITBOARD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

unit-tests: test-build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

asan-tests:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPITBOARD_SANITIZE=ON -DPITBOARD_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: deps unit-tests asan-tests fuzz-smoke windows-e2e browser-test dist-test

# Every fuzz target for FUZZ_SECONDS each (clang, libFuzzer, ASan, UBSan).
FUZZ_SECONDS ?= 600
fuzz:
	fuzz/run $(FUZZ_SECONDS)

fuzz-smoke:
	fuzz/run 30

# A few hundred hostile files of each format (cut, flipped, crafted) through
# pitboard json, site and post: exit status, output size, memory, control characters.
adversarial: build
	fuzz/adversarial $(BUILD)/src/cli/pitboard

# The benchmark table, the instructions of one conversion (valgrind), then the
# whole command against its I/O floor and against copying its bytes, and its
# memory; then pitboard site over 100 logs, and over a league's season; then
# pitboard json on a long XML race against xmllint, and a site of 100 of them;
# pitboard json on a race of each dedicated server beside jq; two real races
# grown to 21 MB beside xmllint and jq; the games' own JSON beside jq; the race
# pages' weight against the pages of an earlier revision; the league hub over a
# public server's 10,000 results files, and its watch.
bench: build
	@command -v valgrind >/dev/null || { echo "make bench needs valgrind (Debian package: valgrind)" >&2; exit 1; }
	@command -v xmllint >/dev/null || { echo "make bench needs xmllint (Debian package: libxml2-utils)" >&2; exit 1; }
	@command -v jq >/dev/null || { echo "make bench needs jq (Debian package: jq)" >&2; exit 1; }
	cmake --preset bench
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target pitboard_bench pitboard_make_log pitboard_floor pitboard_make_season \
	  pitboard_make_rfactor_xml pitboard_make_server_json pitboard_make_sms_stats \
	  pitboard_make_server_folder pitboard_read_files pitboard_watch_update
	$(BENCH_BUILD)/bench/pitboard_bench
	bench/instructions
	bench/compare
	bench/site
	bench/league
	bench/rfactor_xml
	bench/server_json
	bench/sms_stats
	bench/grown_races
	bench/game_json
	bench/page_weight
	bench/hub_scale

# Pitboard.exe and pitboard-cli.exe, cross-compiled for Windows: windows64 for
# 64-bit Windows, the main download, which the tests run under Wine; windows32
# for 32-bit systems, built and checked as files (this machine may run no 32-bit
# program); windows both.
windows: windows64 windows32

windows64: build-deps
	cmake -S . -B $(WINDOWS64_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DPITBOARD_WERROR=ON \
	  -DPITBOARD_ODR_CHECK=ON
	cmake --build $(WINDOWS64_BUILD) -j $(JOBS)

windows32: build-deps
	cmake -S . -B $(WINDOWS32_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release -DPITBOARD_WERROR=ON
	cmake --build $(WINDOWS32_BUILD) -j $(JOBS)

# The 64-bit dialog under Wine in an Xvfb display, driven by xdotool.
windows-e2e: windows64 build
	tests/windows/run

# The example pages in headless Chromium.
browser-test: test-build
	tests/browser/run

# What a user downloads, in build/dist: the Windows .zip of each build, the
# Linux .deb and .tar.gz.
DIST := build/dist
dist: build windows
	rm -rf $(DIST)
	cpack --config $(BUILD)/CPackConfig.cmake -B $(DIST)
	cpack --config $(WINDOWS64_BUILD)/CPackConfig.cmake -B $(DIST)
	cpack --config $(WINDOWS32_BUILD)/CPackConfig.cmake -B $(DIST)
	rm -rf $(DIST)/_CPack_Packages

# The downloads as a user gets them: the .deb installed by dpkg and checked by
# lintian, the .tar.gz, the 64-bit .zip's programs under Wine, the 32-bit .zip's
# as files.
dist-test: dist
	tests/dist/run

clean:
	rm -rf build out
