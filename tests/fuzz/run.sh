#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build on its seed corpus, for a bounded time (25 seconds each by
# default) or a number of inputs; any crash, hang, leak or broken check fails the run and leaves
# the input in <build>/fuzz-findings/. Prints each fuzzer's inputs and inputs per second.
# Usage: tests/fuzz/run.sh <fuzz build folder> [seconds per fuzzer | runs=<inputs per fuzzer>]
set -euo pipefail
build=$1
limit=${2:-25}
if [[ $limit == runs=* ]]; then
  bound=-runs=${limit#runs=}
  told="${limit#runs=} inputs"
else
  bound=-max_total_time=$limit
  told="${limit}s"
fi
findings=$build/fuzz-findings
mkdir -p "$findings"
"$build/tests/fuzz/write_fuzz_seeds" "$build/fuzz-corpus"

for fuzzer in manifest settings; do
  work=$build/fuzz-corpus/$fuzzer
  mkdir -p "$work"
  echo "Fuzzing the $fuzzer reader for $told"
  if ! "$build/tests/fuzz/${fuzzer}_fuzz" "$bound" -timeout=10 -detect_leaks=1 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/$fuzzer-" \
      "$work" "$build/fuzz-corpus/$fuzzer-seeds" >"$build/fuzz-$fuzzer.log" 2>&1; then
    tail -n 40 "$build/fuzz-$fuzzer.log"
    echo "The $fuzzer fuzzer found a failing input: $(ls "$findings"/"$fuzzer"-* 2>/dev/null)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|^Done' \
    "$build/fuzz-$fuzzer.log" || true
done
