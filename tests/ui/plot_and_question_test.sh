#!/usr/bin/env bash
# Runs the desktop program on an X display with a window manager (run it
# through under_window_manager.sh) with a document of two subfiles, and drives
# it by the keyboard as a user does:
#   - F11 shows the plot beside the main window, or over its grid where the
#     screen is too small, clear of the memo and everything left of it;
#   - from the active plot window Ctrl+PgDown, F9 and F12 run their commands,
#     and the plot's title says whether it shows the subfile on screen;
#   - Esc closes the plot window;
#   - Choose move type (F12) counts as a change: Ctrl+Q asks whether to save;
#   - the question's Yes and No take their access letters, with Alt or alone.
# plot_and_question_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_window_tools.sh"
program=$(realpath "$1")

folder=$(mktemp -d)
program_pid=
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Two frictioned subfiles: a recorded slide, then a constant move. The move
# type of the second is the 4 bytes at second_move_type.
first='0\r\n12\r\n22\r\n30\r\n38\r\n44\r\n49\r\n54\r\n58'
second='0\r\n3\r\n6\r\n9\r\n12'
first_length=$(($(printf "$first" | wc -c) + 1))
second_move_type=$((128 + 12 + first_length + 4))
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x00\\x00"; }
document() {
  printf '\x02\x00\x00\x00'
  head -c 124 /dev/zero | tr '\0' '*'
  printf '\x00\x00\x00\x00\x00\x00\x00\x00'; le32 "$first_length"; printf "$first"'\x00'
  printf '\x01\x00\x00\x00\x00\x00\x00\x00'; le32 $(($(printf "$second" | wc -c) + 1))
  printf "$second"'\x00'
}
stored_move_type() { od -An -tu4 -j "$second_move_type" -N4 "$folder/slide.adp" | tr -d ' '; }

cd "$folder"
: >kestrum.ini
printf 'readme\r\n' >readme.txt
document >slide.adp

# Starts the program on the document and waits for its main window.
start() {
  XDG_CONFIG_HOME=$folder/config "$program" slide.adp >/dev/null 2>&1 &
  program_pid=$!
  main=$(wait_window "Kestrum 1\\.5 : $folder/slide\\.adp")
  [[ -n $main ]] || { echo "FAIL: no main window"; exit 1; }
  activate "$main"
}
# Waits for the question, then answers it with the keys.
answer() {
  local question
  question=$(wait_window 'Kestrum 1\.5')
  [[ -n $question ]] || { fail "no question after $2"; return 1; }
  activate "$question"
  xdotool key "$1"
}

start
read -r main_left main_top main_width main_height < <(frame_of "$main")
read -r client_left _ < <(geometry_of "$main")
xdotool key F11
plot=$(wait_window 'Plot: subfile 0')
[[ -n $plot ]] || { echo "FAIL: F11 showed no plot window"; exit 1; }
sleep 0.3
read -r left top width height < <(frame_of "$plot")
echo "main window frame: ${main_width}x$main_height at $main_left, $main_top;" \
  "plot window frame: ${width}x$height at $left, $top"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2}
  END {print w, h}')
# The grid starts 440 px into the client area; the memo ends at 425.
((left >= client_left + 425)) || fail "the plot window covers the memo: it starts at $left"
((left + width <= screen_width && top + height <= screen_height && left >= 0 && top >= 0)) ||
  fail "the plot window leaves the screen"
((top == main_top)) || fail "the plot window's top is at $top, the main window's at $main_top"

activate "$plot"
xdotool key ctrl+Next
wait_window 'Plot: subfile 0 \(as last calculated\)' | grep -q . ||
  fail "Ctrl+PgDown from the plot window: the plot does not say it is out of date"
xdotool key F9
wait_window 'Plot: subfile 1' | grep -q . || fail "F9 from the plot window did not calculate"
xdotool key F12
sleep 0.3
xdotool key Escape
wait_gone 'Plot: subfile 1' || fail "Esc did not close the plot window"

# F12 chose the constant move: Ctrl+Q asks; Esc cancels, Alt+N ends without
# saving.
activate "$main"
xdotool key ctrl+q
answer Escape "F12 and Ctrl+Q"
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || fail "Esc on the question ended the program"
activate "$main"
xdotool key ctrl+q
answer alt+n "Ctrl+Q again"
wait_ended "$program_pid" || fail "Alt+N did not end the program"
[[ $(stored_move_type) == 0 ]] || fail "No saved the document"

# Again; Y alone is Yes's letter, and Yes saves the move type.
start
xdotool key ctrl+Next F12 ctrl+q
answer y "F12 and Ctrl+Q, started again"
wait_ended "$program_pid" || fail "Y did not end the program"
[[ $(stored_move_type) == 2 ]] || fail "Yes did not save the constant move: $(stored_move_type)"

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "passed"
