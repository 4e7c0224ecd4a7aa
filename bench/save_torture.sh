#!/usr/bin/env bash
# Kills saves at random moments while they write a large document over an
# old one, between the opening of their temporary and the end of the
# quickest save: `kestrum-cli new`, also on the named-temporary path (run
# through without_tmpfile, as on a file system without unnamed files), and
# the window program's Ctrl+S under Xvfb with openbox, on both paths too. The signals are
# SIGKILL, SIGTERM, SIGHUP, SIGINT, SIGQUIT and SIGUSR1 in turn. After every
# kill the document must be the old one or the complete new one, and nothing
# else may be left in its folder; only SIGKILL on the named-temporary path may
# leave its temporary, which the next save must sweep. Prints the figures;
# exits 1 on any fault.
# Usage: bench/save_torture.sh [BUILD] [ROUNDS] [TEXT MiB]   (ROUNDS for each
# CLI path; the window gets a third as many)
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
rounds=${2:-60}
mib=${3:-56}
cli=$build/src/cli/kestrum-cli
launcher=$build/bench/without_tmpfile
window=$build/src/app/kestrum
signals=(KILL TERM HUP INT QUIT USR1)
[[ -x $cli && -x $launcher ]] || { echo "no kestrum-cli or without_tmpfile in $build: build it first" >&2; exit 2; }

work=$(mktemp -d)
window_pid=
cleanup() {
  [[ -n $window_pid ]] && kill -KILL "$window_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
folder=$work/folder
doc=$folder/doc.adp
mkdir "$folder"
ulimit -c 0
# A shell starts background commands with SIGINT and SIGQUIT ignored, and
# the programs leave ignored signals alone: they get them back.
with_signals=(env --default-signal=INT,QUIT)

# Whether the process has a file open in the folder: the temporary, named or not.
saving() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [[ $target == "$folder"/* ]] && return 0
  done
  return 1
}

# Waits until the process has its temporary open; false if it ended first.
await_save() {
  until saving "$1"; do
    kill -0 "$1" 2>/dev/null || return 1
  done
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
random_wait() { awk -v r=$RANDOM -v ms="$1" 'BEGIN { printf "%.3f", r / 32768 * ms / 1000 }'; }
strays() { find "$folder" -mindepth 1 ! -path "$doc"; }

# The figures of one kind of save, one line per signal: rounds, kills with
# the temporary open, old, new, damaged, and rounds that left something.
declare -A figures
note() { # kind signal field
  local key="$1 $2 $3"
  figures[$key]=$((${figures[$key]:-0} + 1))
}
faults=0

# Runs ROUNDS kills of the save that start_save (a function name) starts and
# returns from once the save has its temporary open (or has ended), after
# three complete saves that give the new document and the quickest time.
torture() { # kind start_save rounds allowed_stray_signal
  local kind=$1 start=$2 count=$3 allowed=${4:-} save_ms= run ms start_ms round signal
  for ((run = 0; run < 3; run++)); do
    cp "$work/old.adp" "$doc"
    "$start"
    start_ms=$(now_ms)
    finish_save
    ms=$(($(now_ms) - start_ms))
    ((${save_ms:-ms} < ms)) || save_ms=$ms
  done
  new_sum=$(sha256sum <"$doc")
  for ((round = 0; round < count; round++)); do
    signal=${signals[round % ${#signals[@]}]}
    cp "$work/old.adp" "$doc"
    "$start"
    sleep "$(random_wait "$save_ms")"
    if saving "$pid"; then note "$kind" "$signal" during; fi
    kill -"$signal" "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    window_pid=
    note "$kind" "$signal" rounds
    case $(sha256sum <"$doc") in
      "$old_sum") note "$kind" "$signal" old ;;
      "$new_sum") note "$kind" "$signal" new ;;
      *) note "$kind" "$signal" damaged; faults=$((faults + 1)) ;;
    esac
    if [[ -n $(strays) ]]; then
      note "$kind" "$signal" left
      if [[ $signal == "$allowed" ]]; then
        # The next save sweeps it.
        "$cli" new -o "$doc" --force "$work/old.txt"
        if [[ -n $(strays) ]]; then faults=$((faults + 1)); else note "$kind" "$signal" swept; fi
      else
        faults=$((faults + 1))
      fi
      rm -rf "$folder"/.kestrum-save-* "$folder"/*.kestrum-backup-*
    fi
  done
  printf '%s: temporary open %d ms in a save\n' "$kind" "$save_ms"
}

report() { # kind
  local signal
  printf '  %-7s %6s %7s %4s %4s %8s %5s %6s\n' signal rounds "during" old new damaged left swept
  for signal in "${signals[@]}"; do
    printf '  %-7s %6d %7d %4d %4d %8d %5d %6d\n' "$signal" \
      "${figures[$1 $signal rounds]:-0}" "${figures[$1 $signal during]:-0}" \
      "${figures[$1 $signal old]:-0}" "${figures[$1 $signal new]:-0}" \
      "${figures[$1 $signal damaged]:-0}" "${figures[$1 $signal left]:-0}" \
      "${figures[$1 $signal swept]:-0}"
  done
}

printf '0\n10\n19\n27\n34\n' >"$work/old.txt"
"$cli" new -o "$work/old.adp" "$work/old.txt"
old_sum=$(sha256sum <"$work/old.adp")

if [[ ${4:-} != --window ]]; then
  text=$work/text.txt
  head -c $((mib << 20)) < <(yes 1234567) >"$text"
  start_cli() {
    "${with_signals[@]}" "$cli" new -o "$doc" --force "$text" &
    pid=$!
    await_save "$pid" || true
  }
  start_named() {
    "${with_signals[@]}" "$launcher" "$cli" new -o "$doc" --force "$text" &
    pid=$!
    await_save "$pid" || true
  }
  finish_save() { wait "$pid"; }
  printf 'text %d MiB, %d kill rounds for each CLI path\n' "$mib" "$rounds"
  torture cli start_cli "$rounds"
  torture cli-named start_named "$rounds" KILL
  for kind in cli cli-named; do printf '%s:\n' "$kind"; report "$kind"; done
  window_status=0
  if [[ -x $window ]]; then
    bash "$root/tests/ui/under_window_manager.sh" bash "$0" "$build" "$rounds" "$mib" --window ||
      window_status=$?
  else
    window_status=77
  fi
  ((window_status == 77)) && echo "window: skipped (no program or no X tools)"
  printf 'faults: %d\n' "$faults"
  ((faults == 0 && (window_status == 0 || window_status == 77)))
  exit
fi

# The window's rounds, on the display under_window_manager.sh made. The
# document's first subfile is shown; its second holds the text, so the save
# is large while the window shows little. Saving stores the shown subfile
# with its index, 7 in the old document and 0 in the new.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
run_folder=$work/run
mkdir "$run_folder"
: >"$run_folder/kestrum.ini"
printf 'readme\r\n' >"$run_folder/readme.txt"
head -c $((mib << 20)) < <(yes $'1234567\r') >"$work/big.txt"
size=$(stat -c %s "$work/big.txt")
{
  le32 2; head -c 124 /dev/zero | tr '\0' '*'
  le32 7; le32 0; le32 10; printf '0\r\n10\r\n19\0'
  le32 1; le32 0; le32 $((size + 1)); cat "$work/big.txt"; printf '\0'
} >"$work/old.adp"
old_sum=$(sha256sum <"$work/old.adp")
title="Kestrum 1.5 : $doc"

start_window() {
  (cd "$run_folder" && XDG_CONFIG_HOME=$work/config exec "${with_signals[@]}" "${through[@]}" "$window" "$doc" >/dev/null 2>&1) &
  pid=$!
  window_pid=$pid
  local id=
  for _ in $(seq 200); do
    id=$(xdotool search --all --pid "$pid" --name "^$title\$" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && break
    sleep 0.05
  done
  [[ -n $id ]] || { echo "FAIL: the window did not show $doc" >&2; exit 1; }
  # A key pressed while the window manager is still settling the window may
  # go nowhere: pressed again until the save shows.
  local inode
  inode=$(stat -c %i "$doc")
  for _ in $(seq 20); do
    xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+s 2>/dev/null || true
    for _ in $(seq 500); do
      saving "$pid" && return
      [[ $(stat -c %i "$doc") != "$inode" ]] && return
    done
  done
  echo "FAIL: Ctrl+S started no save" >&2
  exit 1
}
finish_save() {
  while saving "$pid"; do :; done
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  window_pid=
}
window_rounds=$((rounds / 3 > 0 ? rounds / 3 : 1))
through=()
torture window start_window "$window_rounds"
through=("$launcher")
torture window-named start_window "$window_rounds" KILL
for kind in window window-named; do printf '%s:\n' "$kind"; report "$kind"; done
((faults == 0))
