#!/usr/bin/env bash
# Four simulated USB sticks: ext4 images on four loop devices whose writes the kernel throttles to
# 10 MB/s each (cgroup v1 blkio, as bench/throttled-stick.sh does for one). Times `quintrel copy`
# onto all four at once, onto one alone and onto the four one after another, then removes the
# throttles, the mounts and the devices.
# Usage: bench/multi-stick.sh <multi_stick_bench program> <quintrel program>
set -euo pipefail
bench=$1
quintrel=$2
rate=10000000
throttle=/sys/fs/cgroup/blkio/blkio.throttle.write_bps_device

skip() {
  echo "Four-stick benchmark skipped: $1"
  exit 0
}
[[ $(id -u) -eq 0 ]] || skip "needs root for the loop devices, the mounts and the throttles"
[[ -w $throttle ]] || skip "no cgroup v1 blkio throttle at $throttle"
command -v mkfs.ext4 >/dev/null || skip "mkfs.ext4 is missing (package e2fsprogs)"

work=$(mktemp -d /tmp/quintrel-sticks-XXXXXX)
devices=()
cleanup() {
  for device in "${devices[@]}"; do
    echo "$(lsblk -dno MAJ:MIN "$device" | tr -d ' ') 0" >"$throttle" || true
  done
  umount "$work"/mnt* 2>/dev/null || true
  for device in "${devices[@]}"; do losetup -d "$device" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

for i in 1 2 3 4; do
  truncate -s 128M "$work/stick$i.img"
  mkfs.ext4 -q -F "$work/stick$i.img"
  device=$(losetup -f --show "$work/stick$i.img") || skip "no free loop device"
  devices+=("$device")
  mkdir "$work/mnt$i"
  mount "$device" "$work/mnt$i"
  echo "$(lsblk -dno MAJ:MIN "$device" | tr -d ' ') $rate" >"$throttle"
done
"$bench" "$quintrel" "$work"/mnt1 "$work"/mnt2 "$work"/mnt3 "$work"/mnt4
