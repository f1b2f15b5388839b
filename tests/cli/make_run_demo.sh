#!/usr/bin/env bash
# `make run` without a display: tools/run.sh ($1) on build folder $2 copies the sample package onto
# the demo stick in the terminal, says how to see the window, and exits with 0.
set -euo pipefail
run=$1
build=$2
output=$("$run" "$build")
echo "$output"
grep -q "Copying was completed." <<<"$output"
grep -q "To see the window" <<<"$output"
diff -r "$build/Quintrel/PROG" "$build/demo-stick"
