#!/usr/bin/env bash
# A simulated USB stick: an ext4 image on a loop device whose writes the kernel throttles to
# 10 MB/s and whose reads to 30 MB/s (cgroup v1 blkio, on the root group, so that the loop device's
# own writeback is held to it too). The image lives on tmpfs, so that dropping the caches leaves it
# in memory and every read of the stick costs only what the throttle makes it cost. Runs the
# whole-run benchmark onto it, then removes the throttle, the mount and the device.
# Usage: bench/throttled-stick.sh <run_bench program>
set -euo pipefail
run_bench=$1
rate=10000000
read_rate=30000000
throttle=/sys/fs/cgroup/blkio/blkio.throttle.write_bps_device
read_throttle=/sys/fs/cgroup/blkio/blkio.throttle.read_bps_device

skip() {
  echo "Throttled stick benchmark skipped: $1"
  exit 0
}
[[ $(id -u) -eq 0 ]] || skip "needs root for the loop device, the mount and the throttle"
[[ -w $throttle && -w $read_throttle ]] || skip "no cgroup v1 blkio throttle at $throttle"
command -v mkfs.ext4 >/dev/null || skip "mkfs.ext4 is missing (package e2fsprogs)"

work=$(mktemp -d /dev/shm/quintrel-stick-XXXXXX)
device=""
cleanup() {
  if [[ -n $device ]]; then
    echo "$(lsblk -dno MAJ:MIN "$device" | tr -d ' ') 0" >"$throttle" || true
    echo "$(lsblk -dno MAJ:MIN "$device" | tr -d ' ') 0" >"$read_throttle" || true
    umount "$work/mnt" 2>/dev/null || true
    losetup -d "$device" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

truncate -s 256M "$work/stick.img"
mkfs.ext4 -q -F "$work/stick.img"
device=$(losetup -f --show "$work/stick.img") || skip "no free loop device"
mkdir "$work/mnt"
mount "$device" "$work/mnt"
echo "$(lsblk -dno MAJ:MIN "$device" | tr -d ' ') $rate" >"$throttle"
echo "$(lsblk -dno MAJ:MIN "$device" | tr -d ' ') $read_rate" >"$read_throttle"
"$run_bench" "$work/mnt" "$rate"
