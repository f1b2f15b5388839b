#!/usr/bin/env bash
# Starts the program from the runnable folder of build folder $1, with the sample package. Without
# a display it copies the package onto a demo stick folder in the build folder with `quintrel copy`
# instead, in the terminal. Folders named in QUINTREL_DRIVE_FOLDERS (separated by ':') stand for
# removable drives.
set -euo pipefail
build=${1:-build}
program="$build/Quintrel/quintrel"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program"
fi
stick="$build/demo-stick"
rm -rf "$stick"
mkdir -p "$stick"
echo "No display: copying the sample package onto the demo stick $stick in the terminal."
echo "\$ $program copy --any-folder $stick"
status=0
"$program" copy --any-folder "$stick" || status=$?
echo
echo "To see the window, run 'make run' where there is a display, or on a virtual one:"
echo "  xvfb-run -a sh -c '$program & sleep 3; import -window root shot.png'"
exit $status
