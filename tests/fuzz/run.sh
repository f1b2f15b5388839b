#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build on its seed corpus, for a bounded time (25 seconds each by
# default) or a number of inputs; any crash, hang, leak or broken check fails the run and leaves
# the input in <build>/fuzz-findings/. Prints each fuzzer's inputs, its wall and CPU time, and its
# inputs per second of each (the CPU figure is what a core of its own gives on a busy machine).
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
  log=$build/fuzz-$fuzzer.log
  status=0
  TIMEFORMAT='%R %U %S'
  { time "$build/tests/fuzz/${fuzzer}_fuzz" "$bound" -timeout=10 -detect_leaks=1 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/$fuzzer-" \
      "$work" "$build/fuzz-corpus/$fuzzer-seeds" >"$log" 2>&1 || status=$?; } 2>"$log.time"
  if ((status != 0)); then
    tail -n 40 "$log"
    echo "The $fuzzer fuzzer found a failing input: $(ls "$findings"/"$fuzzer"-* 2>/dev/null)" >&2
    exit 1
  fi
  read -r wall user system <"$log.time"
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  awk -v n="${inputs:-0}" -v wall="$wall" -v user="$user" -v sys="$system" \
      -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    cpu = user + sys
    printf "  %d inputs in %.1f s wall, %.1f s CPU: %.0f per wall second, %.0f per CPU second (load %s)\n",
      n, wall, cpu, n / wall, n / cpu, load }'
done
