# The two commands: `make run` builds and starts the program with the sample package; `make test`
# builds everything and runs every test. Both install what is missing on a Debian 12 machine.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-unit test-faults test-sanitize test-clang test-fuzz bench format

deps:
	tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	tools/run.sh $(BUILD)

test: test-unit test-faults test-sanitize test-clang test-fuzz

test-unit: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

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
test-fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DQUINTREL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j$(JOBS)
	tests/fuzz/run.sh $(BUILD)-fuzz

# Benchmarks, printed as ratios against baselines measured in the same run (never asserted): one
# 256 MiB file copied by the program's copier, a bare 512-byte loop and cp; the whole copy run of 99
# files of 1 MiB on tmpfs and on a stick throttled to 10 MB/s; the message pump with an empty queue,
# headless and GTK; the GTK program's start-up and peak memory against a minimal GTK 3 window.
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target copy_bench run_bench pump_bench gtk_bench_programs
	$(BUILD)/bench/copy_bench
	$(BUILD)/bench/run_bench
	bench/throttled-stick.sh $(BUILD)/bench/run_bench
	$(BUILD)/bench/pump_bench
	bench/gtk-bench.sh $(BUILD)

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
