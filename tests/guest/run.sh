#!/usr/bin/env bash
# The program on a real kernel: boots the Debian 12 guest (built once by build-guest.sh) under QEMU
# with the .deb of build folder $1 installed, plugs FAT32 and exFAT USB sticks into it and pulls
# them, and runs the cases of cases.py (those whose names hold one of the further arguments, when
# given). Skipped, saying why, only where QEMU cannot run at all.
set -euo pipefail
build=$(realpath "${1:-build}")
shift || true
here=$(dirname "$(realpath "$0")")
skip() {
  echo "test-guest: SKIPPED: $*"
  exit 0
}
command -v qemu-system-x86_64 >/dev/null || skip "qemu-system-x86_64 is not installed"
echo quit | qemu-system-x86_64 -accel tcg -machine none -nodefaults -display none -monitor stdio >/dev/null 2>&1 ||
  skip "qemu-system-x86_64 cannot start here"
[[ $(id -u) -eq 0 ]] || skip "building the guest needs root (debootstrap, chroot)"
deb=$(ls -t "$build"/quintrel_*_amd64.deb | head -1)
base=$("$here/build-guest.sh" "$build" "$deb" | tail -1)
# What a run killed before its own cleanup left (its QEMU died with it).
rm -rf "$build"/guest/run-*
exec python3 -B "$here/cases.py" "$base" "$deb" "$build" "$@"
