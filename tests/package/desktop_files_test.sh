#!/usr/bin/env bash
# The desktop's files as `cmake --install` (cmake $1) lays them out from build folder $2, moved to
# usr/share/ as the .deb has them, for desktop id $3: desktop-file-validate and appstreamcli
# validate --pedantic (without the network) find nothing to say of the .desktop file and the
# AppStream metainfo, and appstreamcli validate-tree finds the .desktop file the metainfo names.
# Skipped (exit 77), saying why, where a validator is missing.
set -euo pipefail
cmake=$1
build=$(realpath "$2")
id=$3

fail() { echo "FAILED desktop_files_test: $*" >&2; exit 1; }
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "SKIPPED desktop_files_test: ${tool%%:*} is not installed (package ${tool#*:})"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work "$cmake" --install "$build" >/dev/null
mkdir "$work/usr"
mv "$work/opt/quintrel/share" "$work/usr/share"
desktop=$work/usr/share/applications/$id.desktop
metainfo=$work/usr/share/metainfo/$id.metainfo.xml
[[ -f $desktop && -f $metainfo ]] || fail "the install has no $id.desktop or $id.metainfo.xml: $(find "$work/usr")"
others=$(find "$work"/usr/share/{applications,metainfo} -mindepth 1 ! -path "$desktop" ! -path "$metainfo")
[[ -z $others ]] || fail "more desktop files than $id's: $others"

output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
[[ -z $output ]] || fail "desktop-file-validate: $output"
echo "desktop_files_test: desktop-file-validate finds nothing to say of $id.desktop"

# Errors, warnings, infos and pedantic hints alike: appstreamcli prints each as "X: id:line: tag".
appstream() {
  local output
  output=$(appstreamcli "$@" 2>&1) || fail "appstreamcli $*: $output"
  ! grep -qE '^ *[EWIP]: ' <<<"$output" || fail "appstreamcli $*: $output"
}
appstream validate --pedantic --no-net --explain "$metainfo"
appstream validate-tree --pedantic --no-net --explain "$work"
echo "desktop_files_test: appstreamcli validate --pedantic finds nothing to say of $id.metainfo.xml," \
  "and validate-tree finds its .desktop file"
