#!/usr/bin/env bash
# The manual page and the bash completion against the program itself: every command and option
# that the program's help shows is in the manual page and is completed; the page formats without a
# warning. Usage: command_docs_test.sh PROGRAM MANUAL_PAGE COMPLETION
set -euo pipefail
program=$1 page=$2 completion=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff: $warnings"
[[ -z "$warnings" ]] || fail "groff warns: $warnings"
# The page as a reader sees it: groff's \- is a plain hyphen.
text=$(sed 's/\\-/-/g' "$page")

# shellcheck source=/dev/null
source "$completion"
completions() {  # the words completed after "quintrel $*"
    COMP_WORDS=(quintrel "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _quintrel
    printf '%s\n' "${COMPREPLY[@]}"
}

# Each command's options as its help shows them, e.g. "copy: --any-folder --eject ...".
for command in "" copy verify list watch history; do
  help=$("$program" $command --help)
  options=$(grep -oE -- '^ +(-[a-z],)?--[a-z][a-z-]+' <<<"$help" | grep -oE -- '--[a-z-]+')
  offered=$(completions $command --)
  for option in $options; do
    grep -qF -- "$option" <<<"$text" || fail "the manual page lacks $option"
    grep -qxF -- "$option" <<<"$offered" || fail "'quintrel $command --' does not complete $option"
  done
done
for command in copy verify list watch history; do
  grep -qE "^\.(B|TP|BI) $command" <<<"$text" || grep -qF ".B $command" <<<"$text" ||
    fail "the manual page does not describe $command"
  [[ $(completions "${command:0:2}") == "$command" ]] || fail "'quintrel ${command:0:2}' does not complete $command"
done
[[ $(completions --language 1) == $'1\n10' ]] || fail "--language 1 completes to $(completions --language 1)"
for section in SYNOPSIS COMMANDS OPTIONS "EXIT STATUS" FILES ENVIRONMENT EXAMPLES; do
  grep -qx "\.SH \"\?$section\"\?" <<<"$text" || fail "the manual page has no $section"
done
version=$("$program" --version)
grep -qF "\"Quintrel ${version#quintrel }\"" "$page" || fail "the manual page is not of version ${version#quintrel }"

[[ $failures -eq 0 ]] && echo "ok: the manual page and the completion know every command and option"
exit $((failures > 0))
