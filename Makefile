# The two commands: `make run` builds and starts the program with the sample package; `make test`
# builds everything and runs every test. Both install what is missing on a Debian 12 machine.
BUILD ?= build
JOBS ?= $(shell nproc)
# The builds' own makes say nothing of the folders they enter.
MAKEFLAGS += --no-print-directory

.PHONY: deps deps-run build run package test test-unit test-package test-guest test-faults test-sanitize test-clang test-fuzz fuzz-long build-fuzz bench build-windows test-win32 format

deps:
	tools/install-deps.sh test

# Only what building and running the Linux program needs.
deps-run:
	tools/install-deps.sh run

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTREL_TESTS=ON
	cmake --build $(BUILD) -j$(JOBS)

# The program and its runnable folder alone: no tests, fuzzers or Windows builds.
run: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTREL_TESTS=OFF
	cmake --build $(BUILD) -j$(JOBS) --target quintrel quintrel-cli quintrel-copy sample_package
	tools/run.sh $(BUILD)

# The .deb and the .tar.gz of the Linux program, in $(BUILD)/, its programs built with Debian's
# hardening flags from dpkg-buildflags (cmake/DebianBuildFlags.cmake).
package: build
	cd $(BUILD) && cpack

# The main build's test summary comes last.
test: test-clang test-fuzz test-win32 test-faults test-sanitize test-package test-guest test-unit

test-unit: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The .deb installed with apt, checked, started and removed again; skipped, saying why, without
# root or dpkg.
test-package: package
	tests/package/deb_test.sh $(BUILD)

# The .deb in a small Debian 12 guest under QEMU, with FAT32 and exFAT USB sticks plugged in and
# pulled: the kernel's own drivers, UDisks2, GIO and logind. The guest is built once into
# $(BUILD)/guest/ (a few minutes, cached by its recipe's hash); skipped, saying why, where QEMU
# cannot run.
test-guest: package
	tests/guest/run.sh $(BUILD)

# The fault tests (full, write-protected and pulled sticks, broken packages, strange settings files)
# once more on their own, so that each one the machine cannot run prints why it was skipped.
test-faults: build
	$(BUILD)/tests/faults/fault_tests --gtest_brief=1

# The headless suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUINTREL_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j$(JOBS)
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j$(JOBS)

# Everything also builds with clang 16.
test-clang: deps
	cmake -S . -B $(BUILD)-clang -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-clang -j$(JOBS)

# libFuzzer targets (clang 16, ASan, UBSan, leak detection) run for a bounded time each on seeds
# made from the test fixtures; any finding fails the command.
test-fuzz: build-fuzz
	tests/fuzz/run.sh $(BUILD)-fuzz

# The same fuzzers for 10 million inputs each, printing their rates (not part of `make test`).
fuzz-long: build-fuzz
	tests/fuzz/run.sh $(BUILD)-fuzz runs=10000000

build-fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DQUINTREL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j$(JOBS)

# Benchmarks, printed as ratios against baselines measured in the same run (never asserted), as
# medians of alternating runs with their spread: one 256 MiB file copied by the program's copier, a
# bare 512-byte loop and cp; the whole copy run of 99 files of 1 MiB on tmpfs, on a paced stick
# (bench/paced-sticks.sh: 10 MB/s writing, 30 MB/s reading, one channel) and on an exFAT stick
# through FUSE; `quintrel copy` onto 1, 4 and 8 paced sticks at once; the message pump with an empty
# queue, headless and GTK; the GTK program's start-up and peak memory against the same window built
# directly with GTK 3, and against an empty GTK 3 window.
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTREL_TESTS=ON
	cmake --build $(BUILD) -j$(JOBS) --target copy_bench pump_bench gtk_bench_programs stick_benchmarks quintrel
	$(BUILD)/bench/copy_bench
	$(BUILD)/bench/run_bench
	bench/paced-sticks.sh $(BUILD)/bench/stick_pacer 1 $(BUILD)/bench/run_bench
	bench/exfat-stick.sh $(BUILD)/bench/run_bench
	bench/paced-sticks.sh $(BUILD)/bench/stick_pacer 8 $(BUILD)/bench/multi_stick_bench $(BUILD)/Quintrel/quintrel
	$(BUILD)/bench/pump_bench
	bench/gtk-bench.sh $(BUILD)

# The Windows program, cross-built with mingw-w64: the 32-bit program as shipped, and a 64-bit one
# (the one Wine runs here). Each lands in its folder's Quintrel/ with PROG/ and the manuals.
WIN32_BUILD ?= $(BUILD)-win32
WIN64_BUILD ?= $(BUILD)-win64

build-windows: deps
	cmake -S . -B $(WIN32_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WIN32_BUILD) -j$(JOBS)
	cmake -S . -B $(WIN64_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WIN64_BUILD) -j$(JOBS)

# The resources of both Windows builds, read from the files; then the 64-bit program under Wine,
# also onto exFAT and FAT32 sticks mounted through FUSE.
test-win32: build build-windows
	QUINTREL_EXE=$(WIN32_BUILD)/Quintrel/Quintrel.exe QUINTREL_EXE_ARCH=x86 \
	  $(BUILD)/tests/win32/win32_resource_check
	QUINTREL_EXE=$(WIN64_BUILD)/Quintrel/Quintrel.exe QUINTREL_EXE_ARCH=amd64 \
	  $(BUILD)/tests/win32/win32_resource_check
	tests/win32/wine_e2e.sh $(WIN64_BUILD) $(BUILD)/tests/sticks/stick_session

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
