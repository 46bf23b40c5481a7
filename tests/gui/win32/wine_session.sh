#!/usr/bin/env bash
# Runs inside xvfb-run: a window manager, then flipwright.exe under Wine driven from outside
# with the mouse and the keyboard as a player drives it, through the system's real common
# dialogs and message boxes. Opens a design from the game's track folder with the Open
# button, makes its mirror image, saves it through the real Save dialog and holds the file
# against flipwright-cli.exe's; makes Open fail and closes the error box; opens the about
# box and View > Design; ends with Alt+X. Then starts it as Explorer does for a design
# dropped on it, with the design's path on its command line, and mirrors and saves it beside
# itself; and shows the usage box of --help. A screenshot at each step.
#   wine_session.sh LOADER EXE_DIR TRACKS_DIR EXPECTED_DIR SHOT_TOOL SCREENSHOT_DIR
# The prefix ($WINEPREFIX) holds the game's key, whose Tracks folder is TRACKS_DIR, with
# "Wild Mouse.TD4" in it; EXPECTED_DIR holds cli.TD4, its mirror image as the CLI wrote it.
set -euo pipefail
loader="$1"
exes="$2"
tracks="$3"
expected="$4/cli.TD4"
xshot="$5"
shots="$6"
mkdir -p "$shots"
app_pid=""
wm_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
}
trap cleanup EXIT
fail() {
  echo "wine_session: $*" >&2
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  window: /' >&2
  exit 1
}

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# The id of the visible window whose title is exactly $1, once it shows.
wait_window() {
  local id
  for _ in $(seq 200); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$1'"
}
wait_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' did not close"
}
info() { xwininfo -id "$1" | awk -F: -v k="$2" '$1 ~ k {gsub(/ /, "", $2); print $2}'; }
shoot() {
  local id="$1" name="$2" x y w h l r t b
  x="$(info "$id" 'Absolute upper-left X')"
  y="$(info "$id" 'Absolute upper-left Y')"
  w="$(info "$id" 'Width')"
  h="$(info "$id" 'Height')"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,/ /g') ||
    true
  "$xshot" "$shots/$name.png" $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) \
    $((h + ${t:-0} + ${b:-0}))
  echo "screenshot $name.png"
}
keys() { xdotool key --clearmodifiers --delay 100 "$@"; sleep 0.5; }
# Clicks the point x,y of the main window's client area: the client area is the window's
# bottom 176 pixels, below the menu bar.
click_client() {
  local id="$1" height
  height="$(info "$id" Height)"
  xdotool mousemove --window "$id" "$2" $((height - 176 + $3)) click 1
  sleep 0.5
}

"$loader" "$exes/flipwright.exe" &
app_pid=$!
main="$(wait_window Flipwright)"
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 1
width="$(info "$main" Width)"
[ "$width" -eq 227 ] || fail "main window is $width wide, not 227"
shoot "$main" win32-walk-1-started

# The Open button, in the speed panel at 10,2, 25 x 25: the real Open dialog, in Tracks.
click_client "$main" 22 14
dialog="$(wait_window Open)"
sleep 1
shoot "$dialog" win32-walk-2-open-dialog
xdotool type --delay 60 "Wild Mouse.TD4"
keys Return
wait_gone Open
wait_window 'Flipwright - Wild Mouse.TD4' >/dev/null
sleep 0.5
shoot "$main" win32-walk-3-opened

# Make Mirror Image, at 40,120, 153 x 25.
click_client "$main" 116 132
wait_window 'Flipwright - Wild MouseMirror.TD4' >/dev/null
sleep 0.5
shoot "$main" win32-walk-4-mirrored

# File, Save...: the real Save dialog offers the mirror image's name in Tracks; Enter.
keys alt+f s
save="$(wait_window 'Save As')"
sleep 1
shoot "$save" win32-walk-5-save-dialog
keys Return
wait_gone 'Save As'
sleep 0.5
shoot "$main" win32-walk-6-saved
[ -f "$tracks/Wild MouseMirror.TD4" ] || fail "Save wrote no Wild MouseMirror.TD4 in $tracks"
cmp "$tracks/Wild MouseMirror.TD4" "$expected" ||
  fail "the window wrote other bytes than flipwright-cli.exe mirror"

# File, Open... on a name that is not there: the real error box, closed with Enter; the
# window keeps the design it had.
keys alt+f o
wait_window Open >/dev/null
sleep 1
xdotool type --delay 60 "Missing.TD4"
keys Return
wait_gone Open
box="$(wait_window Flipwright)"
sleep 0.5
shoot "$box" win32-walk-7-error-box
keys Return
wait_gone Flipwright
xdotool search --onlyvisible --name '^Flipwright - Wild MouseMirror.TD4$' >/dev/null ||
  fail "a failed Open changed the window's caption"

# Help, About...: the about box, closed with Enter on OK.
keys alt+h a
about="$(wait_window ' About Flipwright')"
sleep 0.5
shoot "$about" win32-walk-8-about-box
keys Return
wait_gone ' About Flipwright'

# View, Design...: the element lists as opened and as they are now, the changed rows
# marked; closed with Enter on Close.
keys alt+v d
design="$(wait_window 'Design - Wild MouseMirror.TD4')"
sleep 0.5
shoot "$design" win32-walk-9-design
keys Return
wait_gone 'Design - Wild MouseMirror.TD4'

# Alt+X ends the program, with exit code 0.
xdotool windowactivate --sync "$main" 2>/dev/null || true
keys alt+x
status=0
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "Alt+X did not end the program"
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "flipwright.exe ended with status $status"

# flipwright.exe "C:\Downloads\Loop Ride.TD4": a path with a blank, as Explorer quotes it.
downloads="$WINEPREFIX/drive_c/Downloads"
mkdir -p "$downloads"
cp "$tracks/Wild Mouse.TD4" "$downloads/Loop Ride.TD4"
"$loader" "$exes/flipwright.exe" 'C:\Downloads\Loop Ride.TD4' &
app_pid=$!
main="$(wait_window 'Flipwright - Loop Ride.TD4')"
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 1
shoot "$main" win32-walk-10-from-command-line
click_client "$main" 116 132
wait_window 'Flipwright - Loop RideMirror.TD4' >/dev/null
keys alt+f s
wait_window 'Save As' >/dev/null
sleep 1
keys Return
wait_gone 'Save As'
sleep 0.5
[ -f "$downloads/Loop RideMirror.TD4" ] || fail "Save did not write beside the design it opened"
cmp "$downloads/Loop RideMirror.TD4" "$expected" ||
  fail "the window started with a file wrote other bytes than flipwright-cli.exe mirror"
keys alt+x
status=0
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "Alt+X did not end the program"
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "flipwright.exe ended with status $status"

# --help: the usage line in a box of its own; Enter closes it and the program ends with 0.
"$loader" "$exes/flipwright.exe" --help &
app_pid=$!
usage="$(wait_window Flipwright)"
sleep 0.5
shoot "$usage" win32-walk-11-usage
xdotool windowactivate --sync "$usage" 2>/dev/null || true
keys Return
status=0
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the usage box did not end the program"
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "flipwright.exe --help ended with status $status"
echo "wine_session: ok"
