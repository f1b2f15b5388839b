#!/usr/bin/env bash
# Starts the program from the runnable folder of build folder $1, with the sample package.
set -euo pipefail
build=${1:-build}
echo "Quintrel has no desktop front-end yet: the build laid out $build/Quintrel/ with the sample"
echo "package (PROG/) and the manuals, and 'make test' runs the program's logic headless."
ls "$build/Quintrel"
