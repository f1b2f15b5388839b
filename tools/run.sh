#!/usr/bin/env bash
# Starts the program from the runnable folder of build folder $1, with the sample package. Without
# a display it runs on a virtual one (xvfb-run). Folders named in QUINTREL_DRIVE_FOLDERS (separated
# by ':') stand for removable drives.
set -euo pipefail
build=${1:-build}
program="$build/Quintrel/quintrel"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program"
fi
echo "No display: running Quintrel on a virtual X display (xvfb-run); end it with Ctrl+C."
exec xvfb-run -a -s "-screen 0 1024x768x24" "$program"
