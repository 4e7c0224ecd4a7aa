#!/usr/bin/env bash
# The bash completion of kestrum-cli: a table of command lines and what they
# complete to, then its options and values against kestrum-cli's --help.
# Usage: completion_test.sh KESTRUM_CLI COMPLETION_FILE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/program_interface.sh"
cli=$(realpath "$1")
source "$2"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
printf '0\n3\n8\n' > b.txt
"$cli" new -o a.adp b.txt b.txt
mkdir sub

# What the line completes to, sorted, on one line; the last word is completed.
completions() {
  read -ra COMP_WORDS <<< "$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_WORDS[0]=$cli
  COMPREPLY=()
  _kestrum_cli
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | xargs
}

failures=0
expect() {
  local got
  got=$(completions "$1")
  if [[ $got != "$2" ]]; then
    echo "\"$1\" completes to \"$got\", expected \"$2\"" >&2
    failures=$((failures + 1))
  fi
}

expect "kestrum-cli " "--help --version -h cat fit list new"
expect "kestrum-cli f" "fit"
expect "kestrum-cli fit --output j" "json"
expect "kestrum-cli fit --axis " "X Y"
expect "kestrum-cli fit --method " "best classic"
expect "kestrum-cli fit --trigger " "animelemtime time"
expect "kestrum-cli fit --output s" "svg"
expect "kestrum-cli fit --method best " "a.adp b.txt sub"
expect "kestrum-cli fit --d" "--decimals"
expect "kestrum-cli fit " "a.adp b.txt sub"
expect "kestrum-cli fit --all " "a.adp sub"
expect "kestrum-cli fit --subfile " ""
expect "kestrum-cli fit --subfile 1 " "a.adp sub"
expect "kestrum-cli list " "a.adp sub"
expect "kestrum-cli list a.adp " ""
expect "kestrum-cli cat " "a.adp sub"
expect "kestrum-cli cat a.adp " "0 1"
expect "kestrum-cli new -o " "a.adp sub"
expect "kestrum-cli new --move frictioned " "a.adp b.txt sub"
expect "kestrum-cli new --f" "--force"

# Every option and value that --help lists completes, and nothing else.
interface=$(interface_from_help "$cli")
while IFS=$'\t' read -r _ level; do
  options=$(awk -F'\t' -v l="$level" '$1 == l {print $2}' <<< "$interface" | tr ',' ' ')
  expect "kestrum-cli $level -" "$(printf '%s\n' $options -h --help | LC_ALL=C sort -u | xargs)"
done < <(grep '^subcommand' <<< "$interface")
while IFS=$'\t' read -r level names values; do
  [[ $level == subcommand || -z $values ]] && continue
  expect "kestrum-cli $level ${names##*,} " "$(tr ',' '\n' <<< "$values" | LC_ALL=C sort | xargs)"
done <<< "$interface"

exit $((failures > 0))
