#!/usr/bin/env bash
# The Windows program's write size under Wine: 512-byte WriteFile calls against 1 MiB ones, onto a
# folder on this machine's disk and onto an exFAT stick served through FUSE (bench/exfat-stick.sh).
# Usage: bench/wine-write-size.sh <Windows build folder> [MiB] [runs]
set -euo pipefail
bench=$(realpath "$1/bench/win32/write_size_bench.exe")
mib=${2:-64}
runs=${3:-5}
here=$(dirname "$(realpath "$0")")
export WINEDEBUG=-all

folder=$(mktemp -d /var/tmp/quintrel-write-size-XXXXXX)
trap 'rm -rf "$folder"' EXIT
# Wine's Z: is the root of this machine's file system.
windows() { echo "Z:${1//\//\\}"; }

echo "== a folder on the disk ($folder)"
wine "$bench" "$(windows "$folder")" "$mib" "$runs"
echo "== an exFAT stick through FUSE"
"$here/exfat-stick.sh" bash -c 'wine "$0" "Z:${3//\//\\}" "$1" "$2"' "$bench" "$mib" "$runs"
