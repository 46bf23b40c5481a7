# Driving a program's windows on an X server from outside, as a player does with the mouse
# and the keyboard: sourced by the walks through both windows. Before sourcing, a walk sets
#   walk_name       its name, for its messages
#   walk_xshot      the screenshot tool: walk_xshot FILE X Y WIDTH HEIGHT
# and may set, where its program needs more time (Wine does):
#   walk_steps      tenths of a second to wait for a window to show or to close (100)
#   walk_key_delay  milliseconds between keys (80), walk_key_pause seconds after them (0.4)
#   walk_type_delay milliseconds between typed characters (40)
#   walk_dialog_settle, walk_settle  seconds for a dialog to settle once shown (0.8), and
#                   for the window once a dialog closed (0.3)
# It keeps the program's process id in app_pid, for walk_cleanup and wait_exit.
walk_steps="${walk_steps:-100}"
walk_key_delay="${walk_key_delay:-80}"
walk_key_pause="${walk_key_pause:-0.4}"
walk_type_delay="${walk_type_delay:-40}"
walk_dialog_settle="${walk_dialog_settle:-0.8}"
walk_settle="${walk_settle:-0.3}"
app_pid=""
wm_pid=""

walk_cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
}

# Says what went wrong, with the windows then on the screen, and ends the walk.
fail() {
  echo "$walk_name: $*" >&2
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  window: /' >&2
  exit 1
}

# A window manager, as on a desktop: it gives the focus to new windows and draws the frames
# with the title that the screenshots show.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# The id of the visible window whose title is exactly $1, once it shows.
wait_window() {
  local id
  for _ in $(seq "$walk_steps"); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$1'"
}
wait_gone() {
  for _ in $(seq "$walk_steps"); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' did not close"
}
info() { xwininfo -id "$1" | awk -F: -v k="$2" '$1 ~ k {gsub(/ /, "", $2); print $2}'; }

# Photographs window $1 with its frame into the file $2: the frame extents come from the
# window manager, and a window it left without a frame is taken alone.
shoot() {
  local id="$1" file="$2" x y w h l r t b
  x="$(info "$id" 'Absolute upper-left X')"
  y="$(info "$id" 'Absolute upper-left Y')"
  w="$(info "$id" 'Width')"
  h="$(info "$id" 'Height')"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' |
    sed 's/.*= //; s/,/ /g') || true
  "$walk_xshot" "$file" $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) \
    $((h + ${t:-0} + ${b:-0}))
  echo "screenshot $(basename "$file")"
}

# Types keys at the focused window, slowly enough for the program to see each one.
keys() { xdotool key --clearmodifiers --delay "$walk_key_delay" "$@"; sleep "$walk_key_pause"; }

# File, Open...: types the name $1 into the dialog and confirms it.
open_typed() {
  keys alt+f o
  wait_window Open >/dev/null
  sleep "$walk_dialog_settle"
  xdotool type --delay "$walk_type_delay" "$1"
  keys Return
  wait_gone Open
}

# File, Save...: confirms the name the dialog offers.
save_offered() {
  keys alt+f s
  wait_window 'Save As' >/dev/null
  sleep "$walk_dialog_settle"
  keys Return
  wait_gone 'Save As'
  sleep "$walk_settle"
}

# Waits up to $2 tenths of a second for the program to end after what $1 names, which must
# end it with exit code 0.
wait_exit() {
  local status=0
  for _ in $(seq "$2"); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "$1 did not end the program"
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}
