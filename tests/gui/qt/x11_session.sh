#!/usr/bin/env bash
# Runs inside xvfb-run: a window manager, then build/bin/flipwright driven from outside with
# the keyboard as a user drives it. Checks the main window's title, size and place and the
# about box's, takes screenshots of both, does Open, Make Mirror Image and Save on a track
# design and holds the file written against flipwright-cli's, shows View > Design for that
# ride and for a mirrored maze of each game (screenshots again), and ends with Alt+X. Then opens a design
# as the file manager does, through the installed desktop entry's Exec line, and mirrors and
# saves it beside itself.
#   x11_session.sh BIN_DIR SCREENSHOT_DIR [INSTALLED_DESKTOP_ENTRY INSTALLED_BIN_DIR]
# Under QT_SCALE_FACTOR the windows' sizes and the points clicked are the layout's scaled
# by it, as Qt rounds them.
set -euo pipefail
bin="$1"
shots="$2"
desktop_entry="${3:-}"
installed_bin="${4:-}"
mkdir -p "$shots"
work="$(mktemp -d)"
walk_name=x11_session
walk_xshot="$bin/flipwright-xshot"
# shellcheck source=../x_walk.sh
. "$(dirname "${BASH_SOURCE[0]}")/../x_walk.sh"
trap 'walk_cleanup; rm -rf "$work"' EXIT
start_window_manager

scale="${QT_SCALE_FACTOR:-1}"
# N pixels of the layout in the screen's pixels.
px() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

# A small ride to open: ride type 54, the short header, five elements and the end marker.
{
  printf '\x36'
  head -c 55 /dev/zero
  printf '\x01\x00\x05\x00\x09\x01\x11\x02\x2a\x03\xff\x00\x10\x20'
} >"$work/ride.bin"
"$bin/flipwright-cli" encode "$work/ride.bin" -o "$work/Wild Mouse.TD4" >/dev/null
"$bin/flipwright-cli" mirror "$work/Wild Mouse.TD4" -o "$work/cli.TD4" >/dev/null
# A picture beside it that cannot go along: the status line says why, at length.
printf 'TP4' >"$work/Wild Mouse.TP4"

cd "$work"  # the open dialog starts in the current folder when no game is installed
"$bin/flipwright" &
app_pid=$!
main="$(wait_window Flipwright)"
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_focus "$main"

width="$(info "$main" Width)"
height="$(info "$main" Height)"
echo "main window: $width x $height"
[ "$width" -eq "$(px 227)" ] || fail "main window is $width wide, not $(px 227)"
# The client area is 176 high; the menu bar above it is the font's height and a margin.
menu=$((height - $(px 176)))
[ "$menu" -ge "$(px 15)" ] && [ "$menu" -le "$(px 40)" ] ||
  fail "main window is $height high: menu bar $menu?"
hints="$(xprop -id "$main" WM_NORMAL_HINTS)"
grep -q "minimum size: $(px 227) by $height" <<<"$hints" || fail "resizable: $hints"
grep -q "maximum size: $(px 227) by $height" <<<"$hints" || fail "resizable: $hints"
x="$(info "$main" 'Absolute upper-left X')"
screen_w="$(xwininfo -root | awk -F: '/Width/ {print $2}' | xargs)"
centre=$((x + width / 2 - screen_w / 2))
[ "${centre#-}" -le 8 ] || fail "main window not centred: $centre px off"
xprop -id "$main" WM_CLASS
shoot "$main" "$shots/main-window.png"

# Help, About...: the about box.
keys alt+h a
about="$(wait_window ' About Flipwright')"
aw="$(info "$about" Width)"
ah="$(info "$about" Height)"
echo "about box: $aw x $ah"
[ "$aw" -eq "$(px 298)" ] && [ "$ah" -eq "$(px 240)" ] ||
  fail "about box is $aw x $ah, not $(px 298) x $(px 240)"
shoot "$about" "$shots/about-box.png"
wait_focus "$about"
keys Return  # OK has the focus
wait_gone ' About Flipwright'

# File, Open...: the dialog starts here; type the name and confirm.
wait_focus "$main"
keys alt+f o
dialog="$(wait_window Open)"
wait_focus "$dialog"
shoot "$dialog" "$shots/open-dialog.png"
xdotool type --delay "$walk_type_delay" "Wild Mouse.TD4"
keys Return
wait_gone Open
wait_window 'Flipwright - Wild Mouse.TD4' >/dev/null
# The status area has grown downwards to show the whole text, and the window with it.
sleep 0.3
grown="$(info "$main" Height)"
[ "$grown" -gt "$height" ] || fail "the status area did not grow: the window is $grown high"
screen_h="$(xwininfo -root | awk -F: '/Height/ {print $2}' | xargs)"
y="$(info "$main" 'Absolute upper-left Y')"
[ $((y + grown)) -le "$screen_h" ] || fail "the grown window runs off the screen"
echo "main window with a long status: $width x $grown"
shoot "$main" "$shots/main-window-open.png"

# Make Mirror Image: Tab from the speed panel over both boxes to the button.
wait_focus "$main"
keys Tab Tab Tab space
wait_window 'Flipwright - Wild MouseMirror.TD4' >/dev/null
# File, Save...: the mirror's name is offered; confirm it.
save_offered "$main" "$work/Wild MouseMirror.TD4"
shoot "$main" "$shots/main-window-saved.png"
cmp "$work/Wild MouseMirror.TD4" "$work/cli.TD4" || fail "the window wrote other bytes than the CLI"

# View, Design...: the element lists as opened and as they are now, the changed rows marked.
keys alt+v d
design="$(wait_window 'Design - Wild MouseMirror.TD4')"
hints="$(xprop -id "$design" WM_NORMAL_HINTS)"
grep -q "maximum size" <<<"$hints" && fail "the Design dialog is not resizable: $hints"
shoot "$design" "$shots/design-ride.png"
wait_focus "$design"
keys Return  # Close is the default button
wait_gone 'Design - Wild MouseMirror.TD4'

# A 3 x 3 maze, entrance west, exit east: its plan before and after Make Mirror Image.
{
  printf '\x14'
  head -c 55 /dev/zero
  printf '\x01\x00\x13\x20\x02\x00\x01\x20\x03\x00\x01\x32'
  printf '\x01\x01\x00\x00\x02\x01\x00\x00\x03\x01\x00\x00'
  printf '\x01\x02\x32\x01\x02\x02\x60\x0f\x03\x02\x20\x13'
  printf '\x00\x01\x02\x08\x04\x01\x00\x80'
} >"$work/maze.bin"
"$bin/flipwright-cli" encode "$work/maze.bin" -o "$work/maze.TD4" >/dev/null
"$bin/flipwright-cli" plan "$work/maze.TD4" --both -o "$shots/plan-maze.svg" >/dev/null
open_typed "$main" maze.TD4
wait_window 'Flipwright - maze.TD4' >/dev/null
# Make Mirror Image with the mouse: the focus is wherever the last dialog left it.
xdotool mousemove --window "$main" "$(px 116)" $((menu + $(px 132))) click 1
wait_window 'Flipwright - mazeMirror.TD4' >/dev/null
wait_focus "$main"
keys alt+v d
design="$(wait_window 'Design - mazeMirror.TD4')"
shoot "$design" "$shots/design-maze.png"
wait_focus "$design"
keys Return
wait_gone 'Design - mazeMirror.TD4'

# The same maze as the sequel saves it: its header, the same entries, their end and the end
# of an empty scenery list. Opened through the dialog, mirrored, drawn, saved as the CLI does.
{
  printf '\x14'
  head -c 6 /dev/zero
  printf '\x08'
  head -c $((0xA3 - 8)) /dev/zero
  tail -c +57 "$work/maze.bin"
  head -c 4 /dev/zero
  printf '\xff'
} >"$work/hedges.bin"
"$bin/flipwright-cli" encode "$work/hedges.bin" -o "$work/hedges.TD6" >/dev/null
"$bin/flipwright-cli" mirror "$work/hedges.TD6" -o "$work/cli-hedges.TD6" >/dev/null
wait_focus "$main"
open_typed "$main" hedges.TD6
wait_window 'Flipwright - hedges.TD6' >/dev/null
xdotool mousemove --window "$main" "$(px 116)" $((menu + $(px 132))) click 1
wait_window 'Flipwright - hedgesMirror.TD6' >/dev/null
wait_focus "$main"
keys alt+v d
design="$(wait_window 'Design - hedgesMirror.TD6')"
shoot "$design" "$shots/design-sequel-maze.png"
wait_focus "$design"
keys Return
wait_gone 'Design - hedgesMirror.TD6'
save_offered "$main" "$work/hedgesMirror.TD6"
cmp "$work/hedgesMirror.TD6" "$work/cli-hedges.TD6" ||
  fail "the window wrote other bytes than the CLI for the sequel's maze"

# Alt+X ends the program at once.
wait_focus "$main"
keys alt+x
wait_exit Alt+X

# A double-click on a design in the file manager: the desktop runs the entry's Exec line
# with %f replaced by the file's path, from a folder of its own.
if [ -n "$desktop_entry" ]; then
  mkdir -p "$work/Downloads" "$work/elsewhere"
  cp "$work/Wild Mouse.TD4" "$work/Downloads/Loop Ride.TD4"
  "$bin/flipwright-cli" mirror "$work/Downloads/Loop Ride.TD4" -o "$work/cli-loop.TD4" >/dev/null
  exec_line="$(sed -n 's/^Exec=//p' "$desktop_entry")"
  read -ra words <<<"$exec_line"
  command=()
  for word in "${words[@]}"; do
    if [ "$word" = "%f" ]; then command+=("$work/Downloads/Loop Ride.TD4"); else command+=("$word"); fi
  done
  echo "as the desktop runs it: ${command[*]}"
  (cd "$work/elsewhere" && PATH="$installed_bin:$PATH" exec "${command[@]}") &
  app_pid=$!
  main="$(wait_window 'Flipwright - Loop Ride.TD4')"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  wait_focus "$main"
  shoot "$main" "$shots/main-window-from-file-manager.png"
  keys Tab Tab Tab space
  wait_window 'Flipwright - Loop RideMirror.TD4' >/dev/null
  # The Save dialog starts in the design's own folder, not the one the program started in.
  save_offered "$main" "$work/Downloads/Loop RideMirror.TD4"
  cmp "$work/Downloads/Loop RideMirror.TD4" "$work/cli-loop.TD4" ||
    fail "the window opened from the desktop wrote other bytes than the CLI"
  wait_focus "$main"
  keys alt+x
  wait_exit Alt+X
  [ -z "$(ls "$work/elsewhere")" ] || fail "something was written where the program started"
fi
echo "x11_session: ok"
