#!/usr/bin/env bash
# kestrum --help, --version and a usage error, with no display to open a
# window on: a program that made its window would fail here. A document to
# open, with no display or one that cannot be reached, ends with a message and
# the usage error's status instead of Qt's abort.
# Usage: help_and_version_test.sh KESTRUM
set -uo pipefail
kestrum=$1
failures=0

# check ARGUMENT STATUS STREAM PATTERN [DISPLAY]: the run ends with STATUS and
# prints a line matching PATTERN on STREAM (out or err); without DISPLAY there
# is none.
check() {
  local out err status
  out=$(mktemp) err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${5:+DISPLAY=$5} \
    "$kestrum" "$1" > "$out" 2> "$err"
  status=$?
  local file=$out
  [[ $3 == err ]] && file=$err
  if [[ $status != "$2" ]] || ! grep -qE "$4" "$file"; then
    echo "kestrum $1: status $status (expected $2); stdout: $(cat "$out"); stderr: $(cat "$err")" >&2
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

check --version 0 out '^kestrum 1\.5$'
check -v 0 out '^kestrum 1\.5$'
check --help 0 out '^Usage: .*kestrum \[options\] \[FILE\]$'
check -h 0 out '^  FILE +Document \(\.adp\) to open after start-up\.$'
check --bogus 2 err "^kestrum: Unknown option 'bogus'\.$"
check jump.adp 2 err '^kestrum: cannot connect to a display \(could not connect to display ?\)$'
check jump.adp 2 err '^kestrum: cannot connect to a display \(could not connect to display :987\)$' :987
exit $((failures > 0))
