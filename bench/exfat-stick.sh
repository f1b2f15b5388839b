#!/usr/bin/env bash
# An exFAT stick served by exfat-fuse, as the tests mount one: an image in memory on a loop device,
# not paced, so that what the file system's server costs per request shows. Runs a command with the
# stick's folder appended, then unmounts and removes it. Needs root, /dev/fuse, exfatprogs and
# exfat-fuse; without them it says why and does nothing.
# Usage: bench/exfat-stick.sh <command> [arguments...]
set -euo pipefail

skip() {
  echo "exFAT stick benchmark skipped: $1"
  exit 0
}
[[ $(id -u) -eq 0 ]] || skip "needs root for the loop device and the mount"
[[ -c /dev/fuse ]] || skip "no /dev/fuse"
command -v mkfs.exfat >/dev/null || skip "mkfs.exfat is missing (package exfatprogs)"
command -v mount.exfat-fuse >/dev/null || skip "mount.exfat-fuse is missing (package exfat-fuse)"

work=$(mktemp -d /dev/shm/quintrel-exfat-XXXXXX)
device=""
cleanup() {
  fusermount -u "$work/stick" 2>/dev/null || umount "$work/stick" 2>/dev/null || true
  [[ -z $device ]] || losetup -d "$device" || true
  rm -rf "$work"
}
trap cleanup EXIT

truncate -s 256M "$work/stick.img"
mkfs.exfat "$work/stick.img" >/dev/null
device=$(losetup -f --show "$work/stick.img") || skip "no free loop device"
mkdir "$work/stick"
mount.exfat-fuse "$device" "$work/stick" >/dev/null
# The server's process: the benchmarks tell its CPU time beside their own.
if server=$(pgrep -n -f "^mount.exfat-fuse $device "); then
  export QUINTREL_BENCH_SERVER_PID=$server
fi
echo "exFAT stick through exfat-fuse on a loop device, not paced"
"$@" "$work/stick"
