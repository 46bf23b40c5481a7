# Driving a program's windows on an X server from outside, as a player does with the mouse
# and the keyboard: sourced by the walks through both windows. Every wait is for something
# the walk can see (a window with a title shown or gone, the focus on a window, a file
# written, the program ended, a window's picture holding still), polled until a deadline.
# Before sourcing, a walk sets
#   walk_name       its name, for its messages
#   walk_xshot      the screenshot tool: walk_xshot FILE X Y WIDTH HEIGHT
# and may set, where its program needs more time (Wine does, an emulated machine more):
#   walk_steps      tenths of a second that each wait may last (100); a picture holds still
#                   when it has not changed over a hundredth of that (0.1 s)
#   walk_key_delay  milliseconds between keys (80)
#   walk_type_delay milliseconds between typed characters (40)
# It keeps the program's process id in app_pid, for walk_cleanup and wait_exit.
walk_steps="${walk_steps:-100}"
walk_key_delay="${walk_key_delay:-80}"
walk_type_delay="${walk_type_delay:-40}"
walk_still="$((walk_steps / 1000)).$(printf %03d $((walk_steps % 1000)))"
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

# Runs the command until it succeeds, every tenth of a second up to the deadline; then
# ends the walk saying that $1 did not happen.
wait_until() {
  local what="$1"
  shift
  for _ in $(seq "$walk_steps"); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}

visible_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
shown() { [ -n "$(visible_id "$1")" ]; }
not_shown() { ! shown "$1"; }
focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
written() { [ -f "$1" ]; }

# The id of the visible window whose title is exactly $1, once it shows.
wait_window() {
  wait_until "no window titled '$1'" shown "$1"
  visible_id "$1"
}
wait_gone() { wait_until "window '$1' did not close" not_shown "$1"; }
# Keys go where the window manager has put the focus: to window $1 once it has it. A window
# manager on a loaded machine now and then lets a new window's focus go by, and a player
# then clicks the window: so every two seconds without the focus, the window is activated
# as such a click would.
focus_polls=0
focused_or_activated() {
  focused "$1" && return 0
  focus_polls=$((focus_polls + 1))
  [ $((focus_polls % 20)) -eq 0 ] && xdotool windowactivate "$1" 2>/dev/null
  return 1
}
wait_focus() {
  focus_polls=0
  wait_until "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) has no focus" \
    focused_or_activated "$1"
}
wait_file() { wait_until "no file $1" written "$1"; }

info() { xwininfo -id "$1" | awk -F: -v k="$2" '$1 ~ k {gsub(/ /, "", $2); print $2}'; }

# Photographs window $1 with its frame into the file $2 once its picture holds still: a
# shot after walk_still is the same as one before it, or as the one before that, which is
# a caret blinking in a drawn window; so the window is taken drawn, not mid-paint. The frame
# extents come from the window manager, and a window it left without a frame is taken alone.
shoot() {
  local id="$1" file="$2" x y w h l r t b
  x="$(info "$id" 'Absolute upper-left X')"
  y="$(info "$id" 'Absolute upper-left Y')"
  w="$(info "$id" 'Width')"
  h="$(info "$id" 'Height')"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' |
    sed 's/.*= //; s/,/ /g') || true
  local area=($((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0})))
  "$walk_xshot" "$file" "${area[@]}"
  rm -f "$file.before.png"
  for _ in $(seq 10); do
    sleep "$walk_still"
    "$walk_xshot" "$file.next.png" "${area[@]}" >/dev/null
    cmp -s "$file" "$file.next.png" && break
    cmp -s "$file.before.png" "$file.next.png" && break
    mv "$file" "$file.before.png"
    mv "$file.next.png" "$file"
  done
  rm -f "$file.next.png" "$file.before.png"
  echo "screenshot $(basename "$file")"
}

# Types keys at the focused window, slowly enough for the program to see each one; what
# they do, the walk then waits for.
keys() { xdotool key --clearmodifiers --delay "$walk_key_delay" "$@"; }

# File, Open... from window $1: types the name $2 into the dialog and confirms it.
open_typed() {
  local dialog
  wait_focus "$1"
  keys alt+f o
  dialog="$(wait_window Open)"
  wait_focus "$dialog"
  xdotool type --delay "$walk_type_delay" "$2"
  keys Return
  wait_gone Open
}

# File, Save... from window $1: confirms the name the dialog offers, the file $2.
save_offered() {
  local dialog
  wait_focus "$1"
  keys alt+f s
  dialog="$(wait_window 'Save As')"
  wait_focus "$dialog"
  keys Return
  wait_gone 'Save As'
  wait_file "$2"
}

# Waits for the program to end after what $1 names, which must end it with exit code 0.
wait_exit() {
  local status=0
  for _ in $(seq "$walk_steps"); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "$1 did not end the program"
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}
