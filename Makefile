# The two commands: `make run` builds and starts the program with the sample package; `make test`
# builds everything and runs every test. Both install what is missing on a Debian 12 machine.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-unit test-sanitize test-clang bench format

deps:
	tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	tools/run.sh $(BUILD)

test: test-unit test-sanitize test-clang

test-unit: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The headless suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUINTREL_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j$(JOBS)
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j$(JOBS)

# Everything also builds with clang 16.
test-clang: deps
	cmake -S . -B $(BUILD)-clang -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-clang -j$(JOBS)

# Copies a 256 MiB file on tmpfs with the program's copier, a bare 512-byte loop and cp, and prints
# the ratios and each copy's peak memory.
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target copy_bench
	$(BUILD)/bench/copy_bench

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
