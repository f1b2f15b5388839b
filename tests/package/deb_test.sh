#!/usr/bin/env bash
# Checks the .deb that `cpack` made in build folder $1 as it is: lintian --pedantic, its infos
# shown too, finds no error, warning, pedantic or hardening tag, and appstreamcli validates the
# AppStream metainfo and the tree of it and its .desktop file. Then installs it with apt, checks
# where its files landed and the .desktop file (valid, in the program's eleven languages), starts
# /usr/bin/quintrel on a display (the present one, or a virtual one), removes the package and
# checks that nothing of it is left. Then the real update survives the package manager: the
# sample is upgraded while it is unchanged, and an update package put into /opt/quintrel/PROG/ by
# hand stays through reinstall, upgrade (to versions made from the .deb with a higher number),
# remove and purge, which says what it leaves, and an upgrade from the earlier package that owned
# the files of PROG/. Needs dpkg, and root (or sudo without a password) from the install on;
# where they are missing, or where quintrel or /opt/quintrel is already there, it prints why and
# skips.
set -euo pipefail
build=$(realpath "${1:-build}")

skip() { echo "SKIPPED deb_test: $*"; exit 0; }
fail() { echo "FAILED deb_test: $*" >&2; exit 1; }

command -v dpkg >/dev/null && command -v apt-get >/dev/null || skip "no dpkg or apt-get on this system"
deb=$(ls -t "$build"/quintrel_*.deb 2>/dev/null | head -n 1)
[[ -n "$deb" ]] || fail "no quintrel_*.deb in $build (run cpack there first)"

# The package as it is, before anything is installed (once: not again on the virtual display).
# lintian's hardening tags are infos: bindnow and fortify come from dpkg-buildflags in the build
# (cmake/DebianBuildFlags.cmake).
if [[ -z "${DEB_TEST_ON_XVFB:-}" ]]; then
  echo "deb_test: $deb"
  if command -v lintian >/dev/null; then
    lint=$(lintian --pedantic --display-info --fail-on error,warning,pedantic "$deb" 2>&1) ||
      fail "lintian reports errors, warnings or pedantic tags: $lint"
    ! grep -E '^[EWIPX]: .*hardening-' <<<"$lint" || fail "lintian reports hardening tags: $lint"
    echo "deb_test: lintian --pedantic: no error, warning, pedantic or hardening tag" \
      "($(grep -cE '^I: ' <<<"$lint" || true) other infos)"
  else
    echo "deb_test: lintian is not installed; the package is not linted"
  fi
  # The .desktop file and the metainfo, one each, named after the same desktop id.
  desktops=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -E '^\./usr/share/(applications/.*\.desktop|metainfo/.*\.metainfo\.xml)$' || true)
  id=$(sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p' <<<"$desktops")
  [[ -n $id && $desktops == "./usr/share/applications/$id.desktop"$'\n'"./usr/share/metainfo/$id.metainfo.xml" ]] ||
    fail "not one .desktop file and one metainfo of the same id: $desktops"
  if command -v appstreamcli >/dev/null; then
    tree=$(mktemp -d)
    dpkg-deb -x "$deb" "$tree"
    for check in validate validate-tree; do
      target=$tree
      [[ $check == validate ]] && target=$tree/usr/share/metainfo/$id.metainfo.xml
      output=$(appstreamcli "$check" --pedantic --no-net "$target" 2>&1) || {
        rm -rf "$tree"; fail "appstreamcli $check: $output"; }
      ! grep -qE '^ *[EWIP]: ' <<<"$output" || { rm -rf "$tree"; fail "appstreamcli $check: $output"; }
    done
    rm -rf "$tree"
    echo "deb_test: appstreamcli validate and validate-tree --pedantic find nothing to say of $id"
  else
    echo "deb_test: appstreamcli is not installed; the metainfo is not validated"
  fi
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  sudo -n true 2>/dev/null || skip "needs root, or sudo without a password, to install a package"
  as_root=(sudo -n)
fi
# (A package once purged may keep a record whose state is not-installed.)
state=$(dpkg-query -W -f='${db:Status-Status}' quintrel 2>/dev/null || true)
if [[ -n $state && $state != not-installed ]]; then
  skip "quintrel is installed on this machine; the test would replace and remove it"
fi
[[ ! -e /opt/quintrel ]] || skip "/opt/quintrel is there; the test would put a package into it and delete it"
# Without a display, the whole test runs on a virtual one, where the program is started.
if [[ -z "${DISPLAY:-}" && -z "${DEB_TEST_ON_XVFB:-}" ]] && command -v xvfb-run >/dev/null; then
  DEB_TEST_ON_XVFB=1 exec xvfb-run -a "$0" "$build"
fi
# Every file and link the package holds; none may be left after the removal.
mapfile -t packaged < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')

# Whatever happens, the test leaves the package purged and /opt/quintrel gone.
work=$(mktemp -d)
cleanup() {
  "${as_root[@]}" dpkg --purge quintrel >/dev/null 2>&1 || true
  "${as_root[@]}" rm -rf /opt/quintrel "$work"
}
trap cleanup EXIT
apt_get() { DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -q --no-install-recommends "$@"; }
apt_get install "$deb"

# The program's folder is the build's runnable folder: the program, PROG/ and the manuals, no more.
diff <(cd "$build/Quintrel" && find . -name quintrel.ini -prune -o -print | sort) \
     <(cd /opt/quintrel && find . | sort) || fail "/opt/quintrel differs from $build/Quintrel"
diff -r "$build/Quintrel/PROG" /opt/quintrel/PROG || fail "PROG/ differs from the build's"
[[ -f /opt/quintrel/PROG/verup.inf && -x /opt/quintrel/quintrel ]] || fail "program or verup.inf missing"
[[ $(readlink -f /usr/bin/quintrel) == /opt/quintrel/quintrel ]] || fail "/usr/bin/quintrel is not a link to the program"
dpkg-query -W -f='${Depends}\n' quintrel | grep -q "libgtk-3-0" || fail "no dependency on GTK"

desktop=$(dpkg -L quintrel | grep -E '^/usr/share/applications/.*\.desktop$')
grep -qx "Exec=/opt/quintrel/quintrel" "$desktop" || fail "$desktop does not start /opt/quintrel/quintrel"
# In each of the program's eleven languages: English as the key's own, the others by locale.
for key in Name Comment; do
  for code in fr de es it nl pt pl sv fi ru; do
    grep -q "^$key\[$code\]=." "$desktop" || fail "$desktop has no $key[$code]"
  done
  grep -q "^$key=." "$desktop" || fail "$desktop has no $key"
done
if command -v desktop-file-validate >/dev/null; then
  output=$(desktop-file-validate "$desktop" 2>&1) || fail "$desktop is not valid: $output"
  [[ -z $output ]] || fail "desktop-file-validate: $output"
else
  echo "deb_test: desktop-file-validate is not installed; $desktop is not validated"
fi
metainfo=/usr/share/metainfo/$(basename "$desktop" .desktop).metainfo.xml
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "$metainfo is not valid"
fi

# An RGBA PNG of its folder's size for every size of the icon theme.
python3 - <<'PY' || fail "icons"
import struct, sys
for size in (16, 22, 24, 32, 48, 64, 128, 256):
    path = f"/usr/share/icons/hicolor/{size}x{size}/apps/quintrel.png"
    head = open(path, "rb").read(26)
    width, height, depth, colour = struct.unpack(">IIBB", head[16:26])
    if head[:8] != b"\x89PNG\r\n\x1a\n" or (width, height, depth, colour) != (size, size, 8, 6):
        sys.exit(f"{path}: {width}x{height}, depth {depth}, colour type {colour}")
PY

# Started from the command the package puts in the PATH, the program shows its main window.
run_program() {
  /usr/bin/quintrel & local pid=$!
  for _ in $(seq 75); do
    if xdotool search --name "^System Update for Torvix$" >/dev/null 2>&1; then
      echo "deb_test: /usr/bin/quintrel showed its window"
      kill "$pid"; wait "$pid" || true
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "quintrel ended before it showed its window" >&2; return 1; }
    sleep 0.2
  done
  kill "$pid"; echo "no window within 15 s" >&2; return 1
}
if ! command -v xdotool >/dev/null; then
  echo "deb_test: xdotool is not installed; the installed program is not started"
elif [[ -z "${DISPLAY:-}" ]]; then
  echo "deb_test: no display and no xvfb-run; the installed program is not started"
else
  run_program || fail "/usr/bin/quintrel"
fi

# A language setting written by the program (as root, the folder is writable) goes too.
echo "[LANGUAGE]" | "${as_root[@]}" tee /opt/quintrel/quintrel.ini >/dev/null
apt_get remove quintrel
dpkg-query -W -f='${Status}\n' quintrel 2>/dev/null | grep -qv "ok installed" || fail "still installed"
[[ ! -e /opt/quintrel ]] || fail "left behind: $(find /opt/quintrel)"
for file in "${packaged[@]}"; do
  [[ ! -e "$file" && ! -L "$file" ]] || fail "left behind: $file"
done
echo "deb_test: installed, checked, started and removed ${#packaged[@]} files"

# The same package with a higher version ($2), its sample's last file one line longer.
version=$(dpkg-deb -f "$deb" Version)
higher_version() {
  local tree=$work/tree-$1
  dpkg-deb -R "$deb" "$tree"
  sed -i "s/^Version: .*/Version: $1/" "$tree/DEBIAN/control"
  local last
  last=$(ls "$tree/usr/share/quintrel/sample/PROG" | tail -n 1)
  echo "sample of $1" >>"$tree/usr/share/quintrel/sample/PROG/$last"
  dpkg-deb --root-owner-group -b "$tree" "$work/quintrel_$1.deb" >/dev/null
  echo "$work/quintrel_$1.deb"
}
deb2=$(higher_version "$version+2")
deb3=$(higher_version "$version+3")
installed_version() { dpkg-query -W -f='${Version}' quintrel; }
# Every file under PROG/ with its checksum.
prog_state() { (cd /opt/quintrel/PROG && find . -type f -exec sha256sum {} + | sort); }

apt_get install "$deb"
apt_get install "$deb2"
[[ $(installed_version) == "$version+2" ]] || fail "not upgraded to $version+2: $(installed_version)"
diff -r /usr/share/quintrel/sample/PROG /opt/quintrel/PROG ||
  fail "the unchanged sample was not replaced by the upgrade's"
echo "deb_test: an upgrade replaced the unchanged sample with its own"

# The administrator puts the real update in place of the sample.
"${as_root[@]}" rm -rf /opt/quintrel/PROG
"${as_root[@]}" mkdir /opt/quintrel/PROG
head -c 300 /dev/urandom | "${as_root[@]}" tee /opt/quintrel/PROG/verup.inf >/dev/null
head -c 5000 /dev/urandom | "${as_root[@]}" tee /opt/quintrel/PROG/REAL.BIN >/dev/null
real=$(prog_state)
expect_real_update() {
  [[ $(prog_state) == "$real" ]] || fail "$1 changed the update package in /opt/quintrel/PROG: $(prog_state)"
}
apt_get install --reinstall "$deb2"
expect_real_update "a reinstall"
apt_get install "$deb3"
[[ $(installed_version) == "$version+3" ]] || fail "not upgraded to $version+3: $(installed_version)"
expect_real_update "an upgrade"
removal=$(apt_get remove quintrel 2>&1) || fail "remove: $removal"
expect_real_update "removing the package"
grep -qF "/opt/quintrel/PROG/ holds an update package that is not the sample; it stays." <<<"$removal" ||
  fail "the removal does not say that the update package stays: $removal"
[[ ! -e /opt/quintrel/quintrel && ! -e /usr/bin/quintrel ]] || fail "the program is left after the removal"
purge=$("${as_root[@]}" dpkg --purge quintrel 2>&1) || fail "purge: $purge"
expect_real_update "purging the package"
grep -qxF "  PROG" <<<"$purge" || fail "the purge does not name what it leaves: $purge"
[[ $(ls -A /opt/quintrel) == PROG ]] || fail "/opt/quintrel holds more than PROG/: $(ls -A /opt/quintrel)"
echo "$purge"

# A package of the earlier layout, which owned the files in PROG/, upgraded to this one: what was
# put there by hand under the sample's names stays.
"${as_root[@]}" rm -rf /opt/quintrel
earlier=$work/tree-earlier
dpkg-deb -R "$deb" "$earlier"
sed -i "s/^Version: .*/Version: 0.9/" "$earlier/DEBIAN/control"
rm "$earlier"/DEBIAN/{preinst,postinst,prerm}
mv "$earlier/usr/share/quintrel/sample/PROG" "$earlier/opt/quintrel/PROG"
dpkg-deb --root-owner-group -b "$earlier" "$work/quintrel_0.9.deb" >/dev/null
apt_get install "$work/quintrel_0.9.deb"
head -c 300 /dev/urandom | "${as_root[@]}" tee /opt/quintrel/PROG/verup.inf >/dev/null
real=$(prog_state)
apt_get install "$deb"
[[ $(installed_version) == "$version" ]] || fail "not upgraded to $version: $(installed_version)"
expect_real_update "an upgrade from the layout that owned PROG/"
echo "PASSED deb_test: installed, checked, started and removed ${#packaged[@]} files; the update" \
  "package put in by hand outlived reinstall, upgrade (also from the earlier layout), remove and purge"
