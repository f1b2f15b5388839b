#!/usr/bin/env bash
# The GTK program against strange settings files, on the display in DISPLAY: it starts, in English
# where the language cannot be read, and leaves with Escape writing nothing it could not read.
# Usage: gtk_settings_faults.sh <quintrel program>
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d /tmp/quintrel-gtk-faults-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

english='System Update for Torvix'
# In UTF-8 bytes: $'\u...' would depend on the locale the test runs in.
german=$'System Update\xc2\xa0f\xc3\xbcr\xc2\xa0Torvix'

# Starts the program beside the settings file quintrel.ini, reads the title of its window, leaves
# with Escape and waits for the end.
run_program() {
  (cd "$work" && exec ./quintrel) &
  local pid=$! window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Torvix' | head -n 1)
  title=$(xdotool getwindowname "$window")
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers Escape
  local waited=0
  while kill -0 "$pid" 2>/dev/null && ((waited < 100)); do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    title="(did not end with Escape) $title"
  fi
  wait "$pid" || true
}

# check <case> <expected title> <expected settings file, or "folder" or "fifo">
check() {
  if [[ $title != "$2" ]]; then
    echo "FAIL $1: the window's title is '$title', not '$2'"
    failures=$((failures + 1))
  elif [[ $3 == folder && ! -d $work/quintrel.ini ]]; then
    echo "FAIL $1: the settings folder is gone"
    failures=$((failures + 1))
  elif [[ $3 == fifo && ! -p $work/quintrel.ini ]]; then
    echo "FAIL $1: the FIFO is gone"
    failures=$((failures + 1))
  elif [[ $3 != folder && $3 != fifo && "$(od -An -c "$work/quintrel.ini")" != "$(printf '%b' "$3" | od -An -c)" ]]; then
    echo "FAIL $1: the settings file now holds: $(od -An -c "$work/quintrel.ini" | head -n 3)"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

cp "$program" "$work/quintrel"

printf 'junk \x80\x81=\x01[[]' >"$work/quintrel.ini"
run_program
check "garbage" "$english" 'junk \x80\x81=\x01[[]\n[LANGUAGE]\nSLCT_LANG=0\n'

printf '\xff\xfe[\0L\0A\0N\0G\0]\0\r\0\n\0' >"$work/quintrel.ini"
run_program
check "UTF-16 with a byte-order mark" "$english" '\xff\xfe[\0L\0A\0N\0G\0]\0\r\0\n\0'

printf '\xef\xbb\xbf[X]\r\nK=v\r\n[LANGUAGE]\r\nSLCT_LANG=2\r\n' >"$work/quintrel.ini"
run_program
check "UTF-8 with a byte-order mark and CRLF" "$german" '\xef\xbb\xbf[X]\r\nK=v\r\n[LANGUAGE]\r\nSLCT_LANG=2\r\n'

rm "$work/quintrel.ini"
mkdir "$work/quintrel.ini"
run_program
check "a folder" "$english" folder

# A FIFO would hold a program that waits for a writer: the program starts without waiting.
rmdir "$work/quintrel.ini"
mkfifo "$work/quintrel.ini"
run_program
check "a FIFO" "$english" fifo

exit $((failures > 0))
