#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for a bounded time on its seed corpus; any crash, hang, leak or
# broken check fails the run and leaves the input in <build>/fuzz-findings/.
# Usage: tests/fuzz/run.sh <fuzz build folder> [seconds per fuzzer]
set -euo pipefail
build=$1
seconds=${2:-25}
findings=$build/fuzz-findings
mkdir -p "$findings"
"$build/tests/fuzz/write_fuzz_seeds" "$build/fuzz-corpus"

for fuzzer in manifest settings; do
  work=$build/fuzz-corpus/$fuzzer
  mkdir -p "$work"
  echo "Fuzzing the $fuzzer reader for ${seconds}s"
  if ! "$build/tests/fuzz/${fuzzer}_fuzz" -max_total_time="$seconds" -timeout=10 -detect_leaks=1 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/$fuzzer-" \
      "$work" "$build/fuzz-corpus/$fuzzer-seeds" >"$build/fuzz-$fuzzer.log" 2>&1; then
    tail -n 40 "$build/fuzz-$fuzzer.log"
    echo "The $fuzzer fuzzer found a failing input: $(ls "$findings"/"$fuzzer"-* 2>/dev/null)" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz-$fuzzer.log" || true
done
