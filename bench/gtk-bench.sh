#!/usr/bin/env bash
# The GTK benchmarks on a virtual display: the pump with an empty queue, and the program's start-up
# and peak memory against the same window built directly with GTK 3, and an empty GTK 3 window.
# Usage: bench/gtk-bench.sh <build folder>
set -euo pipefail
build=$1
if [[ ! -x $build/bench/startup_bench ]]; then
  echo "GTK benchmarks skipped: the GTK program is not part of this build"
  exit 0
fi
# Without a session bus every program goes without one, as the GTK program itself does, so that
# none of them pays for starting one or leaves one behind.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && ! -S ${XDG_RUNTIME_DIR:-/nonexistent}/bus ]]; then
  export DBUS_SESSION_BUS_ADDRESS=disabled:
fi
# The icon's images that the program carries: those up to 128 pixels.
icons=()
for image in "$build"/icon/quintrel-*.png; do
  size=${image##*-}
  if ((${size%.png} <= 128)); then icons+=("$image"); fi
done
xvfb-run -a "$build/bench/pump_bench_gtk"
xvfb-run -a "$build/bench/startup_bench" "$build/bench/minimal_gtk_window" \
  "$build/bench/plain_gtk_window" "$build/Quintrel/quintrel" "${icons[@]}"
