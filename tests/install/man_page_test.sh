#!/usr/bin/env bash
# The subcommands, options and option values of kestrum-cli.1 are those that
# kestrum-cli --help and each subcommand's --help list.
# Usage: man_page_test.sh KESTRUM_CLI MAN_PAGE
set -euo pipefail
source "$(dirname "$0")/cli_interface.sh"
cli=$1 man_page=$2

if ! difference=$(diff -u --label "kestrum-cli --help" --label "$man_page" \
    <(interface_from_help "$cli") <(interface_from_man_page "$man_page")); then
  cat >&2 <<TEXT
kestrum-cli's --help and its man page disagree. Lines with "-" are only in
--help, lines with "+" only in the man page (subcommand, option, its values).
A new option or value needs its ".TP" item in $man_page, under the ".SS"
heading of its subcommand, written as \\fB\\-\\-option\\fR \\fBvalue\\fR|\\fBvalue\\fR.

$difference
TEXT
  exit 1
fi
