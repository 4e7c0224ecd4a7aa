#!/usr/bin/env bash
# The subcommands, options and option values of a man page are those that the
# program's --help and each subcommand's --help list.
# Usage: man_page_test.sh cli|window PROGRAM MAN_PAGE
set -euo pipefail
source "$(dirname "$0")/program_interface.sh"
kind=$1 program=$2 man_page=$3
name=$(basename "$program")
from_help=interface_from_help
[[ $kind == window ]] && from_help=interface_from_qt_help

help_interface=$($from_help "$program")
[[ -n $help_interface ]] || { echo "no options found in $name --help" >&2; exit 1; }
if ! difference=$(diff -u --label "$name --help" --label "$man_page" \
    <(echo "$help_interface") <(interface_from_man_page "$man_page")); then
  cat >&2 <<TEXT
$name's --help and its man page disagree. Lines with "-" are only in
--help, lines with "+" only in the man page (subcommand, option, its values).
A new option or value needs its ".TP" item in $man_page, under the ".SS"
heading of its subcommand, written as \\fB\\-\\-option\\fR \\fBvalue\\fR|\\fBvalue\\fR.

$difference
TEXT
  exit 1
fi
