# Shell functions for tests that drive the real program on an X display with
# a window manager and ask the X server what is on the screen. Source it and
# set program_pid to the program's process.

# The first window whose whole title matches the extended regular
# expression, waited for up to 10 s. A search fails when a window goes while
# the tree is read: it is tried again.
wait_window() {
  local found
  for _ in $(seq 100); do
    found=$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n $found ]] && { echo "$found"; return; }
    sleep 0.1
  done
}
wait_gone() {
  for _ in $(seq 100); do
    [[ -z $(xdotool search --name "^$1\$" 2>/dev/null || true) ]] && return 0
    sleep 0.1
  done
  return 1
}
# "left top width height" of a window itself, on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# The same of the frame the window manager put around it, waited for up to 5 s.
frame_of() {
  local frame root
  root=$(xwininfo -root | awk '/Window id/ {print $4}')
  for _ in $(seq 50); do
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')
    [[ $frame != "$root" ]] && break
    sleep 0.1
  done
  geometry_of "$frame"
}
# The program's windows that are mapped and viewable, one id a line; a window
# may go while the tree is read.
mapped_windows() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | awk '$1 ~ /^0x/ {print $1}'); do
    [[ $(xprop -id "$id" _NET_WM_PID 2>/dev/null) == *" = $program_pid" ]] || continue
    if [[ $(xwininfo -id "$id" 2>/dev/null) == *"Map State: IsViewable"* ]]; then
      printf '%d\n' "$id"
    fi
  done
}
# Gives a window the keyboard focus.
activate() {
  xdotool windowactivate "$1" 2>/dev/null || true
  xdotool windowfocus --sync "$1"
  sleep 0.2
}
# Waits up to 5 s for the process to end.
wait_ended() {
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
