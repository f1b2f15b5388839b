#!/usr/bin/env bash
# Installs the Debian packages that this machine lacks: with `run`, those that building and
# running the Linux program need (debian-packages-run.txt); with `test` (the default), also those
# that the tests, the fuzzers and the Windows builds need (debian-packages.txt).
set -euo pipefail
here=$(dirname "$0")
lists=("$here/debian-packages-run.txt")
case "${1:-test}" in
  run) ;;
  test) lists+=("$here/debian-packages.txt") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
missing=()
while read -r package; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done < <(cat "${lists[@]}")
[[ ${#missing[@]} -eq 0 ]] && exit 0
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
