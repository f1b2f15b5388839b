#!/usr/bin/env bash
# Simulated USB sticks for the benchmarks: each an ext4 image in memory (the kernel here has no FAT
# driver), served by its own stick_pacer (one channel, 10 MB/s writing and 30 MB/s reading, no burst
# after idle) under a loop device, and mounted. Runs a command with the sticks' folders appended,
# then unmounts and removes them. Needs root (loop devices, mounts), /dev/fuse and e2fsprogs;
# without them it says why and does nothing.
# Usage: bench/paced-sticks.sh <stick_pacer> <count> <command> [arguments...]
set -euo pipefail
pacer=$1
count=$2
shift 2
write_rate=10000000
read_rate=30000000
# For the benchmarks, which tell their rates as a share of it.
export STICK_WRITE_RATE=$write_rate

skip() {
  echo "Paced stick benchmark skipped: $1"
  exit 0
}
[[ $(id -u) -eq 0 ]] || skip "needs root for the loop devices and the mounts"
[[ -x $pacer ]] || skip "the stick pacer was not built (libfuse3 is missing)"
[[ -c /dev/fuse ]] || skip "no /dev/fuse"
command -v mkfs.ext4 >/dev/null || skip "mkfs.ext4 is missing (package e2fsprogs)"

work=$(mktemp -d /dev/shm/quintrel-sticks-XXXXXX)
devices=()
cleanup() {
  for i in $(seq 1 "$count"); do umount "$work/stick$i" 2>/dev/null || true; done
  for device in "${devices[@]}"; do losetup -d "$device" || true; done
  for i in $(seq 1 "$count"); do fusermount3 -u "$work/paced$i" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

sticks=()
for i in $(seq 1 "$count"); do
  truncate -s 256M "$work/back$i.img"
  mkfs.ext4 -q -F "$work/back$i.img"
  mkdir "$work/paced$i" "$work/stick$i"
  "$pacer" "$work/back$i.img" "$write_rate" "$read_rate" "$work/paced$i"
  device=$(losetup -f --show "$work/paced$i/stick.img") || skip "no free loop device"
  devices+=("$device")
  mount "$device" "$work/stick$i"
  sticks+=("$work/stick$i")
done
echo "$count stick(s): ext4 through a loop device, paced at $write_rate B/s writing and" \
  "$read_rate B/s reading on one channel"
"$@" "${sticks[@]}"
