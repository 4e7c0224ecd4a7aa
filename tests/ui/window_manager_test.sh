#!/usr/bin/env bash
# Runs the desktop program on an X display with a window manager (run it
# through under_window_manager.sh) and asks the X server, not Qt, what is on
# the screen:
#   - the main window is centred on the screen, frame included;
#   - after File > Open with a typed name that the dialog's completer lists,
#     no window of the program but the main window is left mapped;
#   - the readme and code windows are 435 x 300 with their frame, at 200, 108,
#     on their first and their second showing.
# window_manager_test.sh PROGRAM [SCREENSHOT.png]: the screenshot shows the
# main window after Open.
set -euo pipefail
source "$(dirname "$0")/x_window_tools.sh"
program=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}

folder=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$folder"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# One subfile, accelerated, holding 0, 3, 8, 15.
document() {
  printf '\x01\x00\x00\x00'
  head -c 124 /dev/zero | tr '\0' '*'
  printf '\x00\x00\x00\x00\x01\x00\x00\x00\x0c\x00\x00\x00'
  printf '0\r\n3\r\n8\r\n15\x00'
}

cd "$folder"
: >kestrum.ini
printf 'readme\r\n' >readme.txt
document >match.adp

XDG_CONFIG_HOME=$folder/config "$program" >/dev/null 2>&1 &
program_pid=$!
pids+=($program_pid)

# Those but the main window and the open dialog: menus and lists.
popups() { mapped_windows | grep -vx -e "$main" -e "${dialog:-0}" || true; }
# Waits up to 10 s for a popup other than the one given.
wait_popup_other_than() {
  local shown
  for _ in $(seq 100); do
    shown=$(popups)
    [[ -n $shown && $shown != "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
# Chooses a menu item of the main window: a click on File, Right to reach the
# menu (which then has its first item active), Down to reach the item.
menu_item() {
  activate "$main"
  xdotool mousemove --window "$main" 12 10 click 1
  wait_popup_other_than "" || { fail "no menu opened"; return 1; }
  local i shown
  for ((i = 0; i < $1; i++)); do
    shown=$(popups)
    xdotool key Right
    wait_popup_other_than "$shown" || { fail "no next menu opened"; return 1; }
  done
  for ((i = 0; i < $2; i++)); do xdotool key Down; done
  xdotool key Return
}

main=$(wait_window 'Kestrum 1.5 : New File')
[[ -n $main ]] || { echo "FAIL: no main window"; exit 1; }
sleep 0.5

read -r left top width height < <(frame_of "$main")
echo "main window frame: ${width}x$height at $left, $top"
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r screen_width screen_height <<<"$screen"
off_x=$((2 * left + width - screen_width))
off_y=$((2 * top + height - screen_height))
((off_x >= -2 && off_x <= 2 && off_y >= -2 && off_y <= 2)) ||
  fail "main window not centred: its frame's centre is $((off_x / 2)), $((off_y / 2)) px off"

# File > Open, a typed name the completer lists, accepted.
menu_item 0 1 || true
dialog=$(wait_window 'Open')
[[ -n $dialog ]] || { echo "FAIL: no open dialog"; exit 1; }
activate "$dialog"
xdotool type --delay 20 "$folder/mat"
# The dialog reads the folder in the background before its completer lists.
wait_popup_other_than "" || fail "the completer showed no list for the typed name"
xdotool type --delay 20 "ch.adp"
sleep 0.3
xdotool key Return
sleep 0.3
[[ -n $(xdotool search --name '^Open$' 2>/dev/null || true) ]] && xdotool key Return
wait_gone 'Open' || fail "the open dialog stayed"
opened=$(wait_window "Kestrum 1.5 : $folder/match.adp")
[[ -n $opened ]] || fail "the document was not opened"
sleep 0.5
left_over=$(mapped_windows | grep -vx "$main" || true)
for id in $left_over; do
  fail "window $(printf '0x%x' "$id") of the program still mapped after Open:" \
    "$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2}
      /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print w "x" h " at " x ", " y}')"
done
if [[ -n $screenshot ]]; then
  read -r left top width height < <(frame_of "$main")
  import -window root -crop "${width}x$height+$left+$top" +repage "$screenshot"
  echo "saved $screenshot"
fi

# The readme window (Help, first item), then the code window (Actions,
# second item), each shown twice and closed from the window manager.
check_text_window() {
  local title=$1 showing id
  for showing in first second; do
    menu_item "$2" "$3" || return 0
    id=$(wait_window "$title")
    [[ -n $id ]] || { fail "no $title window on its $showing showing"; return; }
    sleep 0.5
    read -r left top width height < <(frame_of "$id")
    echo "$title window frame, $showing showing: ${width}x$height at $left, $top"
    [[ "$left $top $width $height" == "200 108 435 300" ]] ||
      fail "$title window on its $showing showing is ${width}x$height at $left, $top"
    activate "$id"
    xdotool key alt+F4
    wait_gone "$title" || fail "$title window did not close"
  done
}
check_text_window Readme 4 0
check_text_window "Mugen code" 1 1

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "passed"
