#!/usr/bin/env bash
# Tests under Wine: the Windows platform's files and settings file on real files, digests, file
# facts and short names, a held package folder whose files turn into links and which is exchanged
# for another, a held drive whose letter is remapped in the middle of a run, then end to end
# the real Quintrel.exe: the main window's texts and language switch, the About box, the drive list
# following volume notifications, the Instructions command, a complete copy to a removable drive E:,
# a failing copy and a full stick, checked through the program's windows (by the test driver, a
# Win32 program run under Wine) and through the files it writes; then the terminal commands of the
# console program Quintrel.com (`quintrel` in a batch file run by the command prompt, copy onto two
# drives at once, list, a usage error, verify, the record of the sticks and history, watch, Ctrl+C,
# watch's board on a console, a verify and a copy of a drive being written, a listed file turned
# into a link mid-copy);
# a package listing a long name and Wine's short name of it as two files, in the window and the
# terminal; last complete copies onto an
# exFAT and a FAT32 stick mounted through FUSE, each checked after unmounting by fsck and read back
# by other code.
#
# usage: wine_e2e.sh WINDOWS_BUILD_FOLDER [STICK_SESSION]
# The folder is a 64-bit mingw-w64 build holding Quintrel/ (the runnable folder) and the driver.
# STICK_SESSION is tests/sticks/stick_session of a Linux build; without it the FUSE sticks are
# skipped. Screenshots land in WINDOWS_BUILD_FOLDER/wine-e2e/*.png.
#
# The work folder is short and under /tmp, whatever the path of the build: the packages' long names
# must stay within the program's path limit of 259 characters.
set -euo pipefail

build=$(realpath "$1")
stick_session=${2:+$(realpath "$2")}
source_dir=$(realpath "$(dirname "$0")/../..")
run_dir=$build/Quintrel
driver=$build/tests/win32/QuintrelDriver.exe
shots=$build/wine-e2e
work=$(mktemp -d /tmp/quintrel-wine-XXXXXX)
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine makes Unix file names in the locale's character set: without a UTF-8 locale (as in a bare CI
# environment) it cannot create the package's accented names.
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "--- $*"; }

[[ -x $run_dir/Quintrel.exe && -x $run_dir/Quintrel.com && -f $driver && -f $build/tests/win32/Win32LayerCheck.exe &&
  -f $build/tests/win32/Win32PackageCheck.exe ]] ||
  fail "build $build lacks Quintrel.exe, Quintrel.com or the test programs"
rm -rf "$shots"
mkdir -p "$shots"

program_pid=""
xvfb_pid=""
stick_pid=""
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  # The stick session unmounts its stick and frees its loop device on SIGTERM.
  [[ -n $stick_pid ]] && { kill "$stick_pid" 2>/dev/null; wait "$stick_pid" 2>/dev/null; } || true
  mountpoint -q "$work/full-stick" 2>/dev/null && $sudo umount "$work/full-stick"
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  cp "$work"/*.png "$shots"/ 2>/dev/null || true
  # Removed only once nothing is mounted below it any more.
  grep -q " $work/" /proc/mounts || rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

# A Wine prefix inside the build folder, made once; Wine draws the window frames itself, so that
# screenshots show captions without a window manager.
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  step "creating the Wine prefix"
  timeout 300 wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
fi
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# Shell "open" of a document ends at xdg-open: a stub records what it was asked to open.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >> "%s"\n' "$work/opened.txt" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

# Drive letter L maps to a folder and is typed removable; Wine reads the type from the registry.
map_drive() {
  local letter=$1 folder=$2
  mkdir -p "$folder"
  timeout 60 wine reg add 'HKLM\Software\Wine\Drives' /v "$letter:" /d floppy /f >/dev/null 2>&1
  ln -sfn "$folder" "$WINEPREFIX/dosdevices/$letter:"
}
unmap_drive() {
  local letter=$1
  timeout 60 wine reg delete 'HKLM\Software\Wine\Drives' /v "$letter:" /f >/dev/null 2>&1
  rm -f "$WINEPREFIX/dosdevices/$letter:"
}
for letter in e f g h; do
  [[ -e $WINEPREFIX/dosdevices/$letter: ]] && unmap_drive $letter
done

drive() { timeout 60 wine "$driver" "$@" || fail "driver: $*"; }
shot() { import -window root "$work/$1.png" || fail "screenshot $1"; }

start_program() {
  local app=$1
  (cd "$app" && exec timeout 300 wine Quintrel.exe) &
  program_pid=$!
}
# Wine's annotation service keeps no accessible names, but traces each one it is given: the
# program started this way leaves them in annotations.log.
start_program_tracing_annotations() {
  local app=$1
  (cd "$app" && WINEDEBUG=-all,fixme+oleacc exec timeout 300 wine Quintrel.exe 2>"$work/annotations.log") &
  program_pid=$!
}
# The main window's control $1 (an id) was given the accessible name $2 (ASCII).
expect_accessible_name() {
  local control=$1 name=$2 handle
  handle=$(drive handle "$control" | tr -d '\r')
  local line="AccPropServices_SetHwndPropStr ($handle 4294967292 0 {608d3df8-8128-4aa7-a428-f55e49267291} L\"$name\")"
  for _ in $(seq 50); do grep -qF "$line" "$work/annotations.log" && break; sleep 0.1; done
  grep -qF "$line" "$work/annotations.log" ||
    fail "control $control was not named \"$name\"; annotations: $(grep SetHwndPropStr "$work/annotations.log")"
  echo "ok: control $control is named \"$name\""
}
wait_program_end() {
  for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
  wait "$program_pid" || true
  program_pid=""
}
lay_out_app() {
  local app=$1
  mkdir -p "$app"
  cp -r "$run_dir/Quintrel.exe" "$run_dir/Quintrel.com" "$run_dir/quintrel-copy.exe" "$run_dir/PROG" \
    "$run_dir"/*.pdf "$app/"
}

# Neither name of the manifest is on the stick in folder $1.
expect_no_manifest() {
  [[ ! -e $1/verup.inf && ! -e $1/verup.tmp ]] || fail "a manifest is left on the stick: $(ls "$1")"
}

step "the platform's files, settings file and executable path"
mkdir -p "$work/layer"
timeout 60 wine "$build/tests/win32/Win32LayerCheck.exe" "Z:${work//\//\\}\\layer" || fail "platform checks"

step "digests, file facts and short names; a held package whose files turn into links and which is exchanged"
package=$work/package
mkdir -p "$package/outside-dir"
printf outside >"$package/outside.bin"
printf outside >"$package/outside-dir/C.BIN"
timeout 120 wine "$build/tests/win32/Win32PackageCheck.exe" "Z:${package//\//\\}" >"$work/package.txt" 2>&1 &
check_pid=$!
wait_for_line() {
  for _ in $(seq 300); do grep -q "^$1" "$work/package.txt" && break; sleep 0.1; done
}
# Made on the Linux side, where Wine cannot tell the program: a file and a folder turned into links.
wait_for_line link
ln -sfn "$package/outside.bin" "$package/PROG/B.BIN"
rm -rf "$package/PROG/SUB"
ln -s "$package/outside-dir" "$package/PROG/SUB"
touch "$package/PROG/LINKED"
# The folder renamed and another made in its place.
wait_for_line exchange
mv "$package/PROG" "$package/PROG.held"
mkdir "$package/PROG"
printf other >"$package/PROG/A.BIN"
touch "$package/PROG/EXCHANGED"
status=0
wait "$check_pid" || status=$?
tr -d '\r' <"$work/package.txt"
[[ $status -eq 0 ]] || fail "checks of digests, file facts and the held package"

step "a held drive whose letter is remapped mid-run: each step refused, the other folder untouched"
map_drive e "$work/held-stick"
mkdir -p "$work/held-other"
for name in verup.tmp verup.inf PART.BIN; do printf '%s' "$name" >"$work/held-other/$name"; done
timeout 60 wine "$build/tests/win32/Win32LayerCheck.exe" --remapped 'E:\' >"$work/remap.txt" 2>&1 &
check_pid=$!
for _ in $(seq 300); do grep -q '^remap' "$work/remap.txt" && break; sleep 0.1; done
# What map_drive does, without the registry: the letter now leads to the other folder.
ln -sfn "$work/held-other" "$WINEPREFIX/dosdevices/e:"
status=0
wait "$check_pid" || status=$?
tr -d '\r' <"$work/remap.txt"
[[ $status -eq 0 ]] || fail "checks of the remapped drive"
[[ $(ls "$work/held-stick" | tr '\n' ' ') == 'NEW.BIN PART.BIN ' &&
  $(cat "$work/held-stick/PART.BIN") == 'held and still held' ]] ||
  fail "the held stick holds: $(ls "$work/held-stick")"
echo "ok: the held stick holds what the run wrote on it"

step "a complete copy, starting in German"
app=$work/app
lay_out_app "$app"
printf '[OTHER]\r\nKEEP=7\r\n[LANGUAGE]\r\nSLCT_LANG=2\r\n' > "$app/Quintrel.ini"
map_drive e "$work/stick"
wineserver -k 2>/dev/null || true
start_program_tracing_annotations "$app"
drive texts 2
shot main-window
# The lists are named by their labels, which follow them in the template, in the window's language.
expect_accessible_name 1004 "Sprache : "
drive drives E
drive about

drive press 1000
for _ in $(seq 50); do [[ -s $work/opened.txt ]] && break; sleep 0.2; done
grep -q 'TorvixQuintrel_GE.pdf' "$work/opened.txt" 2>/dev/null ||
  fail "Instructions did not open the German manual (opened: $(cat "$work/opened.txt" 2>/dev/null))"
echo "ok: Instructions opened $(cat "$work/opened.txt")"

# A stick arrives at F: and is pulled again. Wine sends no volume notifications of its own here, so
# the driver sends them, as the system would.
mkdir -p "$work/stick2"
drive mount F "$work/stick2"
drive volume arrival F
drive drives E F
drive unmount F
drive volume removal F
drive drives E

drive choose-language 4
expect_accessible_name 1004 "Taal : "
expect_accessible_name 1005 "Selecteer de USB stick."
drive press 1001
drive box-completed 5
shot completed
drive answer
drive drives E
drive exit
wait_program_end

for file in "$app"/PROG/*; do
  name=$(basename "$file")
  cmp "$file" "$work/stick/$name" || fail "$name on E: differs from the package"
done
[[ $(ls "$work/stick" | wc -l) -eq $(ls "$app/PROG" | wc -l) ]] || fail "E: holds other files: $(ls "$work/stick")"
echo "ok: every package file is on E: byte for byte"
tr -d '\r' < "$app/Quintrel.ini" | grep -qx 'SLCT_LANG=5' || fail "settings file: $(cat "$app/Quintrel.ini")"
tr -d '\r' < "$app/Quintrel.ini" | grep -qx 'KEEP=7' || fail "settings file lost a key: $(cat "$app/Quintrel.ini")"
echo "ok: the settings file holds SLCT_LANG=5 and kept its other section"

step "typed without a command, quintrel (Quintrel.com) opens the window program and returns"
(cd "$app" && timeout 60 wine Quintrel.com) || fail "Quintrel.com without a command failed"
drive texts 5
drive exit
echo "ok: the window came up in the stored language"

step "a missing manual, and a failing copy: a listed file is missing from the package, found before writing"
app=$work/app-broken
lay_out_app "$app"
rm "$app/PROG/FONTS.DAT" "$app/TorvixQuintrel_EN.pdf"
rm -rf "$work/stick"
map_drive e "$work/stick"
start_program "$app"
drive texts 0
drive press 1000
drive box-manual-failed 0
drive answer
drive press 1001
drive box Error "Copying FONTS.DAT is failed."
# The dialog stands where the run would have failed: on the fourth file of five.
drive copy-dialog 0 FONTS.DAT 80
shot copy-failed
drive answer
drive box "Writing onto Media" "Media writing could not be completed."
drive answer
drive exit
wait_program_end
[[ -z $(ls -A "$work/stick") ]] || fail "E: after the failure holds: $(ls "$work/stick")"
echo "ok: the run failed before writing anything to E:"

step "a full stick: E: is a 48 KiB file system, the package's second file is 70000 bytes"
app=$work/app
mkdir -p "$work/full-stick"
$sudo mount -t tmpfs -o size=48k tmpfs "$work/full-stick" || fail "cannot mount a small tmpfs"
map_drive e "$work/full-stick"
start_program "$app"
drive texts 5
drive press 1001
drive box Error 'Disk full while accessing E:\SYSTEM.BIN'
drive copy-dialog 5 SYSTEM.BIN 40
drive answer
drive box "Writing onto Media" "Media writing could not be completed."
drive answer
drive exit
wait_program_end
[[ -z $(ls -A "$work/full-stick") ]] || fail "the full stick holds: $(ls "$work/full-stick")"
echo "ok: the run knew the package does not fit and wrote nothing"
timeout 60 wine "$build/tests/win32/Win32LayerCheck.exe" --fill 'E:\' >"$work/fill.txt" 2>&1 ||
  fail "writes gathered onto a full drive: $(cat "$work/fill.txt")"
echo "ok: writes gathered onto the full drive fail the file as a full disk"

step "in the terminal: quintrel copy onto E: and F: at once from a batch file, list, a usage error"
map_drive e "$work/term-e"
map_drive f "$work/term-f"
# The command prompt runs Quintrel.com for `quintrel`, waits for it and hands on its exit status;
# the lines come before the status.
printf '@echo off\r\nquintrel --language 0 copy --any-folder E:\\ F:\\ G:\\missing\r\necho status=%%ERRORLEVEL%%\r\n' \
  >"$app/sticks.bat"
# (The batch file ends with the error level it found, so cmd's own status is 1 as well.)
output=$(cd "$app" && timeout 120 wine cmd /c sticks.bat 2>&1) || true
output=${output//$'\r'/}  # the console's line ends
echo "$output"
[[ $(tail -n 1 <<<"$output") == status=1 ]] || fail "copy with one missing target: not status=1 last"
# The tally of the sticks ends the copy's lines.
[[ $(tail -n 2 <<<"$output" | head -n 1) == 'Sticks written: 2 completed, 1 failed, 0 stopped.' ]] ||
  fail "copy does not end with its tally"
grep -qxF 'E:\: Copying was completed.' <<<"$output" || fail "no completed line for E:"
grep -qxF 'F:\: Copying was completed.' <<<"$output" || fail "no completed line for F:"
for stick in term-e term-f; do
  for file in "$app"/PROG/*; do
    cmp "$file" "$work/$stick/$(basename "$file")" || fail "$stick: $(basename "$file") differs"
  done
done
output=$(cd "$app" && timeout 60 wine Quintrel.com list 2>&1) || fail "list failed"
# F: is typed by Wine's mount manager since the driver defined it, E: by the registry as a floppy.
# The entry as the window shows it, with the size; the folder is the root here, so not repeated.
grep -qE '^E:\\ \(Removable Disk\) [0-9.]+ [KMGT]?B$' <<<"${output//$'\r'/}" || fail "list shows: $output"
status=0
(cd "$app" && timeout 60 wine Quintrel.com --language 11 copy 'E:\' >/dev/null 2>&1) || status=$?
[[ $status -eq 2 ]] || fail "a language id of 11: exit status $status, not 2"
# A folder that is no removable drive's root is refused, naming the option that allows it, in the
# language the settings file keeps (Dutch, chosen in the window above).
status=0
output=$(cd "$app" && timeout 60 wine Quintrel.com copy 'C:\users' 2>&1) || status=$?
[[ $status -eq 2 && ${output//$'\r'/} == *"C:\users is niet de hoofdmap van een verwisselbaar station"*"--any-folder"*"Probeer 'Quintrel copy --help'."* ]] ||
  fail "copy onto C:\users: status $status, $output"
# Help in the system's own form, also for /?, and the version.
output=$(cd "$app" && timeout 60 wine Quintrel.com --language 0 copy '/?' 2>&1) || fail "copy /? failed"
grep -qF 'Usage: Quintrel copy [OPTIONS] TARGET...' <<<"$output" || fail "copy /? shows: $output"
grep -qF 'Quintrel copy E:\ F:\' <<<"$output" || fail "copy /? has no Windows example: $output"
output=$(cd "$app" && timeout 60 wine Quintrel.com --version 2>&1) || fail "--version failed"
[[ ${output//$'\r'/} =~ ^Quintrel\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version shows: $output"
# Wine ejects no volume: the stick says why, and its copy still counts as complete.
status=0
output=$(cd "$app" && timeout 120 wine Quintrel.com --language 0 copy --eject 'E:\' 2>&1) || status=$?
output=${output//$'\r'/}
[[ $status -eq 0 ]] || fail "copy --eject: exit status $status, not 0: $output"
grep -qxF 'E:\: Copying was completed.' <<<"$output" || fail "copy --eject: $output"
grep -qE '^E:\\: (The drive can now be removed safely\.|not ejected: .+)$' <<<"$output" ||
  fail "copy --eject says nothing of the eject: $output"
echo "ok: both sticks written at once, listed, the usage errors, help, version and eject"
unmap_drive f

# Quintrel.com run in the folder $app with the arguments: sets status, and output to its lines
# without the console's carriage returns.
# The settings file keeps Dutch from the window above: in English unless a language is named.
quintrel() {
  status=0
  local language=(--language 0)
  [[ " $* " == *" --language "* ]] && language=()
  output=$(cd "$app" && timeout 120 wine Quintrel.com "${language[@]}" "$@" 2>&1) || status=$?
  output=${output//$'\r'/}
}
# Every entry below folder $1 (itself included) as it stands: its size, the times of its bytes and
# of its entry to the nanosecond, and a file's digest.
snapshot() {
  (cd "$1" && find . -printf '%p %s %T@ %C@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}

step "in the terminal: Quintrel.com verify onto a stick that holds the package, one with a file changed, one missing, one without its manifest"
verify=$work/verify
for stick in holds changed missing unfinished; do
  mkdir -p "$verify/$stick"
  cp "$app"/PROG/* "$verify/$stick/"
done
python3 -c 'import sys
with open(sys.argv[1], "r+b") as f:
    f.seek(35000); byte = f.read(1)[0]; f.seek(35000); f.write(bytes([byte ^ 1]))' "$verify/changed/SYSTEM.BIN"
rm "$verify/missing/FONTS.DAT"
mv "$verify/unfinished/verup.inf" "$verify/unfinished/verup.tmp"  # a copy that never named it
map_drive e "$verify/holds"
map_drive f "$verify/changed"
map_drive g "$verify/missing"
map_drive h "$verify/unfinished"
# Wine's mount manager types the letters it finds when it starts (F: as the driver defined it for
# the window): a new one types each of them from the registry, as a removable drive.
wineserver -k 2>/dev/null || true
# Each drive, its result line and the code of its end in JSON.
verify_cases=(
  'E|Stick holds the package.|completed'
  'F|SYSTEM.BIN on the stick differs from the package.|file-different'
  'G|FONTS.DAT is missing on the stick.|file-missing'
  'H|The stick holds no verup.inf.|no-manifest'
)
before=$(snapshot "$verify")
for json in "" --json; do
  quintrel --language 0 $json verify 'E:\' 'F:\' 'G:\' 'H:\'
  [[ $status -eq 1 ]] || fail "verify${json:+ $json}: exit status $status, not 1: $output"
  for verify_case in "${verify_cases[@]}"; do
    IFS='|' read -r letter message code <<<"$verify_case"
    if [[ -n $json ]]; then
      end=failed
      [[ $code == completed ]] && end=done
      grep -F "{\"target\":\"$letter:\\\\\",\"drive\":\"$letter:\\\\\",\"event\":\"$end\"" <<<"$output" |
        grep -qF "\"message\":\"$message\",\"code\":\"$code\"}" || fail "verify --json: no $code end for $letter: in: $output"
    else
      grep -qxF "$letter:\\: $message" <<<"$output" || fail "verify: no line \"$letter:\\: $message\" in: $output"
    fi
  done
  if [[ -n $json ]]; then
    [[ $(tail -n 1 <<<"$output") == '{"event":"summary","completed":1,"failed":3,"stopped":0}' ]] ||
      fail "verify --json does not end with its summary: $output"
    # A verify only reads: no event of it is in the writing phase.
    ! grep -qF '"phase":"writing"' <<<"$output" || fail "verify --json tells of writing: $output"
  else
    [[ $(tail -n 1 <<<"$output") == 'Sticks checked: 1 completed, 3 failed, 0 stopped.' ]] ||
      fail "verify does not end with its tally: $output"
  fi
done
# A folder that is no removable drive's root is refused, with the way to verify's own help.
quintrel --language 0 verify 'C:\users'
[[ $status -eq 2 && $output == *"C:\users is not the root of a removable drive"*"Try 'Quintrel verify --help'." ]] ||
  fail "verify of C:\users: status $status: $output"
# The stick that holds the package, alone: exit status 0, and the package named below its result.
quintrel --language 0 verify 'E:\'
[[ $status -eq 0 ]] || fail "verify of the stick that holds the package: exit status $status: $output"
fingerprint=$(head -n 1 <<<"$output")
fingerprint=${fingerprint#Package }
[[ $fingerprint =~ ^[0-9a-f]{64}$ ]] || fail "verify does not name the package first: $output"
grep -A1 -xF 'E:\: Stick holds the package.' <<<"$output" | tail -n 1 | grep -qxF "    package ${fingerprint:0:16}" ||
  fail "verify does not name the package below the stick's result: $output"
after=$(snapshot "$verify")
[[ $after == "$before" ]] || fail "verify changed the sticks: $(diff <(echo "$before") <(echo "$after"))"
echo "ok: each stick told whether it holds the package or what differs, in lines and JSON; no stick changed"
for letter in f g h; do unmap_drive $letter; done

step "in the terminal: the record of the sticks in %LOCALAPPDATA%\\Quintrel, --record FILE, --no-record, history"
local_app_data=$(timeout 60 wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
record_dir=$(timeout 60 winepath -u "$local_app_data\\Quintrel" 2>/dev/null)
[[ $record_dir == "$WINEPREFIX"/* ]] || fail "%LOCALAPPDATA% is $local_app_data, at $record_dir"
record=$record_dir/record.jsonl
# Every command so far kept its record there; the folder is made again when it is missing.
rm -rf "$record_dir"
quintrel history
[[ $status -eq 0 && $output == "No stick is recorded in $local_app_data\Quintrel\record.jsonl." ]] ||
  fail "history without a record: status $status: $output"
map_drive e "$work/record-e"
wineserver -k 2>/dev/null || true
quintrel --language 0 --json copy --any-folder 'E:\' 'G:\missing'
[[ $status -eq 1 ]] || fail "copy onto E: and a missing G:: exit status $status: $output"
[[ $(tail -n 1 <<<"$output") == '{"event":"summary","completed":1,"failed":1,"stopped":0}' ]] ||
  fail "copy --json does not end with its summary: $output"
quintrel --language 0 verify 'E:\'
[[ $status -eq 0 ]] || fail "verify of the stick just written: exit status $status: $output"
[[ -f $record ]] || fail "no record at $record"
checked=$(python3 "$source_dir/tests/cli/record_schema.py" "$record" 3 2>&1) ||
  fail "the record in $record: ${checked:-none}"
stored=$(cat "$record")
# The copy's two sticks in the order they ended, then the verify.
expect_recorded() {
  local line=$1 command=$2 target=$3 drive=$4 code=$5 entry
  entry=$(grep -F "\"command\":\"$command\",\"target\":\"$target\",\"drive\":\"$drive\"" <<<"$stored") ||
    fail "no $command of $target recorded in: $stored"
  grep -qF "\"code\":\"$code\"," <<<"$entry" || fail "the $command of $target is recorded as: $entry"
  [[ $(grep -nF "$entry" <<<"$stored" | cut -d: -f1) == $line ]] ||
    fail "the $command of $target is not line $line of: $stored"
}
expect_recorded '[12]' copy 'E:\\' 'E:\\' completed
expect_recorded '[12]' copy 'G:\\missing' 'G:\\' not-accessible
expect_recorded 3 verify 'E:\\' 'E:\\' completed
# Both complete runs name the package, the copy its files and bytes.
grep -F '"command":"copy","target":"E:\\"' <<<"$stored" |
  grep -qF "\"fingerprint\":\"$fingerprint\",\"files\":5,\"bytes\":104762," ||
  fail "the copy onto E: is recorded without the package it wrote: $stored"
tail -n 1 <<<"$stored" | grep -qF "\"fingerprint\":\"$fingerprint\"" ||
  fail "the verify is recorded without the package: $stored"
# --record FILE, relative to the folder the command runs in, takes the line instead.
rm -f "$app/desk.jsonl"
quintrel copy --record desk.jsonl 'E:\'
[[ $status -eq 0 ]] || fail "copy --record desk.jsonl: exit status $status: $output"
[[ -f $app/desk.jsonl ]] || fail "copy --record desk.jsonl made no $app/desk.jsonl: $output"
checked=$(python3 "$source_dir/tests/cli/record_schema.py" "$app/desk.jsonl" 1 2>&1) ||
  fail "the record in desk.jsonl: ${checked:-none}"
# --no-record keeps none anywhere.
quintrel copy --no-record 'E:\'
[[ $status -eq 0 ]] || fail "copy --no-record: exit status $status: $output"
quintrel verify --no-record 'E:\'
[[ $status -eq 0 ]] || fail "verify --no-record: exit status $status: $output"
[[ $(cat "$record") == "$stored" && $(wc -l <"$app/desk.jsonl") -eq 1 ]] ||
  fail "--record or --no-record wrote to the user's record: $(cat "$record")"
# history: a heading and a row per entry, oldest first; in JSON the lines as stored.
quintrel history
[[ $status -eq 0 && $(wc -l <<<"$output") -eq 4 && $(head -n 1 <<<"$output") == 'Time (UTC)  '* ]] ||
  fail "history: exit status $status: $output"
tail -n 3 <<<"$output" | grep -vqE '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}  (copy|verify) +[EG]:\\[a-z]*  +\S.*$' &&
  fail "history shows rows unlike the entries: $output"
[[ $(sed -n 4p <<<"$output") == *"  verify  "*"  ${fingerprint:0:16}  "*'Stick holds the package.' ]] ||
  fail "history's last row is not the verify: $output"
quintrel history --json
[[ $status -eq 0 && $output == "$stored" ]] || fail "history --json: exit status $status: $output"
quintrel history -n 1 --json --record desk.jsonl
[[ $status -eq 0 && $output == "$(cat "$app/desk.jsonl")" ]] ||
  fail "history --record desk.jsonl: exit status $status: $output"
echo "ok: a line of the schema per stick in %LOCALAPPDATA%\\Quintrel, in FILE with --record, none with --no-record; history shows them"

step "in the terminal: Quintrel.com watch writes a stick announced while it waits"
rm -rf "$work/watch-e" "$work/watch-g"
map_drive e "$work/watch-e"  # there before the watch began: left alone
watch_log=$work/watch.txt
(cd "$app" && exec timeout 120 wine Quintrel.com --language 0 watch) >"$watch_log" 2>&1 &
watch_pid=$!
for _ in $(seq 150); do grep -q 'Waiting for sticks' "$watch_log" && break; sleep 0.2; done
grep -q 'Waiting for sticks' "$watch_log" || fail "watch is not waiting: $(cat "$watch_log")"
# G: arrives, leaves and arrives again, each time announced; E: is announced without having left.
completed_on_g() { tr -d '\r' <"$watch_log" | grep -cxF 'G:\: Copying was completed.' || true; }
wait_for_completions_on_g() {
  for _ in $(seq 300); do [[ $(completed_on_g) -ge $1 ]] && break; sleep 0.2; done
  [[ $(completed_on_g) -ge $1 ]] || fail "not $1 completed lines for G: in: $(cat "$watch_log")"
  for file in "$app"/PROG/*; do
    cmp "$file" "$work/watch-g/$(basename "$file")" || fail "G: $(basename "$file") differs"
  done
}
mkdir -p "$work/watch-g"
drive volume arrival E
drive mount G "$work/watch-g"
drive volume arrival G
wait_for_completions_on_g 1
drive unmount G
drive volume removal G
rm -rf "$work/watch-g" && mkdir -p "$work/watch-g"
drive mount G "$work/watch-g"
drive volume arrival G
wait_for_completions_on_g 2
# Without a console here, no Ctrl+C can reach it: it is ended (Ctrl+C at a console is the next step).
kill "$watch_pid"
wait "$watch_pid" || true
[[ -z $(ls -A "$work/watch-e") ]] || fail "E: was there before the watch, yet written"
drive unmount G
echo "ok: the announced stick was written, the one there before left alone"

step "in the terminal: Ctrl+C at a console stops Quintrel.com copy after the block being written"
# A console: Wine's own on a pseudo-terminal from script, fed the keys through a FIFO. The package's
# eight files of 64 MiB (sparse here) take seconds to write, and Ctrl+C comes during the second.
big=$work/app-big
mkdir -p "$big"
cp "$run_dir/Quintrel.com" "$run_dir/quintrel-copy.exe" "$big/"
{
  echo "skip 24"
  for part in $(seq 8); do echo "name 2 PART$part.BIN 1 $part"; done
} >"$work/big-package.txt"
python3 "$source_dir/tools/make_sample_package.py" "$work/big-package.txt" /dev/null "$big"
for part in $(seq 8); do truncate -s 64M "$big/PROG/PART$part.BIN"; done
rm -rf "$work/term-e"
map_drive e "$work/term-e"
wineserver -k 2>/dev/null || true
mkfifo "$work/keys"
exec {keys}<>"$work/keys"
# The key also sends SIGINT to the terminal's process group, which a plain sh dies of; so script
# runs wine in place of its shell and hands on wine's exit status (-e).
(cd "$big" && SHELL=/bin/sh exec timeout 120 script -qfec 'exec wine Quintrel.com --language 0 copy E:\\' /dev/null) \
  <"$work/keys" >"$work/ctrl-c.txt" 2>&1 &
console_pid=$!
# What Wine's console drew, as text: it hides and shows the cursor around each character and
# draws each blank as an erase and a step right.
console_text() {
  sed 's/\x1b\[?25[lh]//g; s/\x1b\[K\x1b\[1C/ /g; s/\x1b\[[0-9;]*[A-Za-z]//g; s/\r//g' "$1"
}
for _ in $(seq 300); do console_text "$work/ctrl-c.txt" | grep -q 'PART2.BIN' && break; sleep 0.1; done
printf '\003' >&"$keys"
console_status=0
wait "$console_pid" || console_status=$?
exec {keys}>&-
output=$(console_text "$work/ctrl-c.txt")
grep -qF 'Stopping: each copy ends after the block it is writing.' <<<"$output" ||
  fail "no stopping line: $output"
grep -qE '^E:\\: Stopped before the copy was complete\.$' <<<"$output" ||
  fail "no stopped line for E: in: $output"
[[ $console_status -eq 130 ]] || fail "Ctrl+C: exit status $console_status, not 130, after: $output"
grep -qxF 'Sticks written: 0 completed, 0 failed, 1 stopped.' <<<"$output" || fail "no tally after Ctrl+C in: $output"
[[ ! -e $work/term-e/verup.inf && ! -e $work/term-e/verup.tmp ]] || fail "a manifest is left on E:"
echo "ok: Ctrl+C stopped the copy, with no manifest on E:"

step "in the terminal: Quintrel.com watch on a console of 60 columns: each stick keeps its line, green once written, red once failed, the tally below; the line goes with the stick"
# What the console drew, as console_text gives it but with the colours kept.
console_colours() {
  sed 's/\x1b\[?25[lh]//g; s/\x1b\[K\x1b\[1C/ /g; s/\x1b\[[0-9;]*[A-Za-ln-z]//g; s/\r//g' "$1"
}
# Quintrel.com watch with the options $3 on a console of $2 columns, keys from the FIFO, what it
# drew in $1; the further arguments are set in its environment.
start_console_watch() {
  local log=$1 columns=$2 options=$3
  shift 3
  (cd "$app" && exec env "$@" SHELL=/bin/sh timeout 120 script -qfec \
    "stty cols $columns rows 30; exec wine Quintrel.com --language 0 $options watch --no-record" /dev/null) \
    <"$work/keys" >"$log" 2>&1 &
  console_pid=$!
}
# Waits until the console of $1 has drawn the lines $2, one below the other, at least $3 times
# (once by default).
wait_for_console() {
  local block=$2 count=${3:-1} text rest
  for _ in $(seq 300); do
    text=$(console_colours "$1")
    rest=${text//"$block"/}
    (((${#text} - ${#rest}) / ${#block} >= count)) && return
    sleep 0.1
  done
  fail "the console did not draw $count times: $(cat -v <<<"$block") in: $(console_colours "$1" | cat -v)"
}
end_console_watch() {
  printf '\003' >&"$keys"
  console_status=0
  wait "$console_pid" || console_status=$?
}
rm -rf "$work/board-g" "$work/board-h"
# H: holds a folder where the package has SYSTEM.BIN.
mkdir -p "$work/board-g" "$work/board-h/SYSTEM.BIN/in-the-way"
exec {keys}<>"$work/keys"
board=$work/board.txt
start_console_watch "$board" 60 ""
waiting='Waiting for sticks; Ctrl+C ends.'
wait_for_console "$board" "$waiting"
drive mount G "$work/board-g"
drive volume arrival G
wait_for_console "$board" $'\e[32mG:\\  done, not ejected\e[0m\nSticks written: 1 completed, 0 failed, 0 stopped.'
drive unmount G
drive volume removal G
wait_for_console "$board" "$waiting"$'\nSticks written: 1 completed, 0 failed, 0 stopped.'
drive mount H "$work/board-h"
drive volume arrival H
wait_for_console "$board" $'\e[31mH:\\  failed: Copying SYSTEM.BIN is failed.\e[0m\nSticks written: 1 completed, 1 failed, 0 stopped.'
end_console_watch
drive unmount H
output=$(console_colours "$board")
[[ $console_status -eq 1 ]] || fail "watch ended with Ctrl+C after a failed stick: status $console_status: $output"
# Each result once above the board, and the tally last.
[[ $(grep -cxF 'G:\: Copying was completed.' <<<"$output") -eq 1 &&
  $(grep -cxF 'H:\: Copying SYSTEM.BIN is failed.' <<<"$output") -eq 1 ]] || fail "the results above the board: $output"
[[ $(tail -n 1 <<<"$output") == *'Sticks written: 1 completed, 1 failed, 0 stopped.' ]] ||
  fail "watch did not end with its tally: $output"
echo "ok: each stick's line on the console in its colour with the tally below, gone with the stick"
# With NO_COLOR the same board, without colour.
rm -rf "$work/board-g" && mkdir -p "$work/board-g"
start_console_watch "$board" 60 "" NO_COLOR=1
wait_for_console "$board" "$waiting"
drive mount G "$work/board-g"
drive volume arrival G
wait_for_console "$board" $'G:\\  done, not ejected\nSticks written: 1 completed, 0 failed, 0 stopped.'
end_console_watch
drive unmount G
[[ $console_status -eq 0 ]] || fail "watch ended with Ctrl+C: status $console_status"
! grep -q $'\e\\[[0-9;]*m' "$board" || fail "colour with NO_COLOR: $(cat -v "$board")"
echo "ok: no colour with NO_COLOR"
# In JSON, on a console wide enough for its lines, the summary ends the watch.
rm -rf "$work/board-g" && mkdir -p "$work/board-g"
start_console_watch "$board" 250 --json
wait_for_console "$board" "$waiting"
drive mount G "$work/board-g"
drive volume arrival G
wait_for_console "$board" '"message":"Copying was completed.","code":"completed"}'
end_console_watch
drive unmount G
output=$(console_colours "$board")
[[ $console_status -eq 0 && $(tail -n 1 <<<"$output") == *'{"event":"summary","completed":1,"failed":0,"stopped":0}' ]] ||
  fail "watch --json ended with status $console_status after: $output"
exec {keys}>&-
echo "ok: watch --json ends with its summary"
# On a console the characters themselves arrive, whatever its code page: Russian, and the ellipsis
# of a shortened line.
russian=$work/russian.txt
(cd "$app" && SHELL=/bin/sh timeout 60 script -qfec \
  "stty cols 120 rows 30; exec wine Quintrel.com --language 10 --help" /dev/null) </dev/null >"$russian" 2>&1 || true
grep -qF 'Использование: Quintrel [ПАРАМЕТРЫ] [КОМАНДА]' <<<"$(console_colours "$russian")" ||
  fail "the Russian help on a console reads: $(console_colours "$russian" | head -n 3 | cat -v)"
echo "ok: a console shows the Russian help as it is"

step "in the terminal: a copy or a verify of a drive being written fails at once; Quintrel.com killed ends its copy"
rm -rf "$work/term-e"
map_drive e "$work/term-e"
(cd "$big" && exec wine Quintrel.com --language 0 copy 'E:\') >"$work/first.txt" 2>&1 &
first_pid=$!
for _ in $(seq 300); do [[ -e $work/term-e/PART1.BIN ]] && break; sleep 0.1; done
second_status=0
second=$(cd "$app" && timeout 60 wine Quintrel.com --language 0 copy 'E:\' 2>&1) || second_status=$?
[[ $second_status -eq 1 ]] || fail "second copy onto the drive being written: status $second_status: $second"
grep -qF '    Another copy is writing this stick.' <<<"$second" || fail "no busy detail in: $second"
[[ -e $work/term-e/PART1.BIN && ! -e $work/term-e/verup.inf ]] || fail "the second copy wrote E:"
# A verify neither waits for the drive nor reads it.
quintrel --language 0 --json verify 'E:\'
[[ $status -eq 1 && $output == *'"event":"failed"'*'"code":"stick-busy"}'* ]] ||
  fail "verify of the drive being written: status $status: $output"
# The copy process runs the package beside the program in this test's app-big (any character
# stands for a separator, / here and \ in Wine's path).
copy_pid=$(pgrep -f "quintrel-copy.exe.*${work//\//.}.app-big" | head -1)
[[ -n $copy_pid ]] || fail "no copy process of the first copy"
# Running: there, and no zombie waiting to be reaped.
running() { [[ -r /proc/$1/stat ]] && ! awk '{ sub(/^.*\) /, ""); exit $1 == "Z" ? 0 : 1 }' "/proc/$1/stat"; }
kill -KILL "$first_pid"
for _ in $(seq 100); do running "$copy_pid" || break; sleep 0.1; done
! running "$copy_pid" || fail "the copy process writes on after Quintrel.com was killed"
[[ ! -e $work/term-e/verup.inf ]] || fail "a manifest is left on E:"
echo "ok: the second copy said the drive is being written, the verify that it is busy; the killed program's copy ended, no manifest"

step "in the terminal: a listed file turned into a link once the copy writes: that file fails, nothing read through the link"
# Made on the Linux side, as the first file reaches the stick (the checks are done by then): the
# last of the eight files becomes a link to a file outside the package.
rm -rf "$work/term-e"
map_drive e "$work/term-e"
printf 'linked, not of the package' >"$work/linked.bin"
(cd "$big" && exec timeout 120 wine Quintrel.com --language 0 copy 'E:\') >"$work/linked.txt" 2>&1 &
linked_pid=$!
for _ in $(seq 300); do [[ -e $work/term-e/PART1.BIN ]] && break; sleep 0.1; done
ln -sfn "$work/linked.bin" "$big/PROG/PART8.BIN"
status=0
wait "$linked_pid" || status=$?
output=$(tr -d '\r' <"$work/linked.txt")
[[ $status -eq 1 ]] || fail "copy with PART8.BIN turned into a link: exit status $status: $output"
grep -qxF 'E:\: Copying PART8.BIN is failed.' <<<"$output" || fail "PART8.BIN turned into a link: $output"
cmp -s "$big/PROG/PART7.BIN" "$work/term-e/PART7.BIN" || fail "the copy did not reach PART8.BIN: $output"
! cmp -s "$work/linked.bin" "$work/term-e/PART8.BIN" || fail "E: holds the linked file's bytes"
expect_no_manifest "$work/term-e"
echo "ok: PART8.BIN, a link now, failed the copy; its target was not copied and no manifest is left"

step "a listed name that is the short name of another on the stick: the run fails on it, in the window and the terminal"
# Wine gives a long name in a Linux folder a short name made from the name alone; the package lists
# the long name and, as a file of its own, that short name. On the stick the second is written into
# the first, which two different package files cannot share.
probe=$work/alias-probe
mkdir -p "$probe"
: >"$probe/LONGFILENAME.BIN"
# (dir /x shows it; Wine's cmd gives %~sI no short name.)
alias=$(cd "$probe" && timeout 60 wine cmd /c 'dir /x' 2>/dev/null | tr -d '\r' | awk '$NF == "LONGFILENAME.BIN" { print $(NF - 1) }')
[[ $alias =~ ^LONG~[A-Z0-9]+\.BIN$ ]] || fail "Wine gives LONGFILENAME.BIN the short name \"$alias\""
echo "ok: Wine's short name of LONGFILENAME.BIN is $alias"
alias_app=$work/app-alias
mkdir -p "$alias_app"
cp "$run_dir/Quintrel.exe" "$run_dir/Quintrel.com" "$run_dir/quintrel-copy.exe" "$alias_app/"
printf 'skip 24\nname 2 LONGFILENAME.BIN 5000 41\nname 2 %s 3000 42\n' "$alias" >"$work/alias-package.txt"
python3 "$source_dir/tools/make_sample_package.py" "$work/alias-package.txt" /dev/null "$alias_app"
printf '[LANGUAGE]\r\nSLCT_LANG=0\r\n' >"$alias_app/Quintrel.ini"
rm -rf "$work/alias-stick"
map_drive e "$work/alias-stick"
wineserver -k 2>/dev/null || true
start_program "$alias_app"
drive texts 0
drive press 1001
drive box Error "Copying $alias is failed."
shot copy-alias-failed
drive answer
drive box "Writing onto Media" "Media writing could not be completed."
drive answer
drive exit
wait_program_end
expect_no_manifest "$work/alias-stick"
echo "ok: the window's run failed on $alias and left no manifest"
rm -rf "$work/alias-stick"
map_drive e "$work/alias-stick"
status=0
output=$(cd "$alias_app" && timeout 120 wine Quintrel.com --language 0 copy 'E:\' 2>&1) || status=$?
output=${output//$'\r'/}
[[ $status -eq 1 ]] || fail "copy onto the aliased names: exit status $status, not 1: $output"
grep -qxF "E:\\: Copying $alias is failed." <<<"$output" || fail "copy onto the aliased names: $output"
expect_no_manifest "$work/alias-stick"
echo "ok: the terminal's run failed on $alias and left no manifest"

# Sticks as they are in life: an image formatted exFAT or FAT32, mounted through FUSE and mapped as
# the removable drive E:. The program copies the package that tests/sticks/package-FORMAT.txt
# describes; then the stick is unmounted and judged by the stick session (fsck, the names and bytes
# read back by other code). Only the exFAT package has accented names: fusefat refuses them.
copy_onto_stick() {
  local form=$1
  step "a complete copy onto a $form stick"
  if [[ -z $stick_session ]]; then
    echo "skip: no stick session program given"
    return
  fi
  local app=$work/app-$form stick=$work/$form-stick log=$work/$form-stick.log
  mkdir -p "$app" "$stick"
  cp "$run_dir/Quintrel.exe" "$app/"
  python3 "$source_dir/tools/make_sample_package.py" "$source_dir/tests/sticks/package-$form.txt" /dev/null "$app"
  printf '[LANGUAGE]\r\nSLCT_LANG=0\r\n' > "$app/Quintrel.ini"
  "$stick_session" "$form" 64 "$stick" "$app/PROG" > "$log" 2>&1 &
  stick_pid=$!
  for _ in $(seq 300); do [[ -s $log ]] && break; sleep 0.1; done
  if grep -q '^skip:' "$log"; then
    head -1 "$log"
    wait "$stick_pid" || true
    stick_pid=""
    return
  fi
  [[ $(head -1 "$log") == mounted ]] || fail "the $form stick did not mount: $(cat "$log")"

  # Defined through Wine's mount manager: mapped behind its back, fusefat's mount is typed fixed.
  drive mount E "$stick"
  start_program "$app"
  drive texts 0
  drive drives E
  drive press 1001
  drive box-completed 0
  shot "$form-stick-completed"
  drive answer
  drive exit
  wait_program_end
  drive unmount E
  wineserver -k 2>/dev/null || true  # nothing of Wine may hold the stick at unmount

  kill -USR1 "$stick_pid"
  local status=0
  wait "$stick_pid" || status=$?
  stick_pid=""
  sed 1d "$log"
  [[ $status -eq 0 ]] || fail "the $form stick does not hold the package"
  echo "ok: the $form stick holds the package byte for byte and is clean"
}
copy_onto_stick exfat
copy_onto_stick fat32

echo "PASS: Wine end-to-end test (screenshots in $shots)"
