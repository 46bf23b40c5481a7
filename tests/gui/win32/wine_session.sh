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
walk_name=wine_session
walk_xshot="$xshot"
# Wine shows its windows and dialogs more slowly than Qt; an emulated machine sets its own
# walk_steps, slower still.
walk_steps="${walk_steps:-200}"
walk_key_delay=100
walk_type_delay=60
# shellcheck source=../x_walk.sh
. "$(dirname "${BASH_SOURCE[0]}")/../x_walk.sh"
trap walk_cleanup EXIT
start_window_manager

# The screen's scale: FLIPWRIGHT_TEST_DPI, the LogPixels the prefix was given, else 96.
dpi="${FLIPWRIGHT_TEST_DPI:-96}"
# N pixels of the layout at the screen's scale, rounded as app/scaling.h rounds them.
px() { echo $((($1 * dpi + 48) / 96)); }

# Clicks the point x,y (the layout's pixels) of the main window's client area: the client
# area is the window's bottom 176 pixels at 100%, below the menu bar.
click_client() {
  local id="$1" height
  height="$(info "$id" Height)"
  xdotool mousemove --window "$id" "$(px "$2")" $((height - $(px 176) + $(px "$3"))) click 1
}

"$loader" "$exes/flipwright.exe" &
app_pid=$!
main="$(wait_window Flipwright)"
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_focus "$main"
width="$(info "$main" Width)"
[ "$width" -eq "$(px 227)" ] || fail "main window is $width wide, not $(px 227)"
shoot "$main" "$shots/win32-walk-1-started.png"

# The Open button, in the speed panel at 10,2, 25 x 25: the real Open dialog, in Tracks.
click_client "$main" 22 14
dialog="$(wait_window Open)"
wait_focus "$dialog"
shoot "$dialog" "$shots/win32-walk-2-open-dialog.png"
xdotool type --delay "$walk_type_delay" "Wild Mouse.TD4"
keys Return
wait_gone Open
wait_window 'Flipwright - Wild Mouse.TD4' >/dev/null
shoot "$main" "$shots/win32-walk-3-opened.png"

# Make Mirror Image, at 40,120, 153 x 25.
click_client "$main" 116 132
wait_window 'Flipwright - Wild MouseMirror.TD4' >/dev/null
shoot "$main" "$shots/win32-walk-4-mirrored.png"

# File, Save...: the real Save dialog offers the mirror image's name in Tracks; Enter.
wait_focus "$main"
keys alt+f s
save="$(wait_window 'Save As')"
wait_focus "$save"
shoot "$save" "$shots/win32-walk-5-save-dialog.png"
keys Return
wait_gone 'Save As'
wait_file "$tracks/Wild MouseMirror.TD4"
shoot "$main" "$shots/win32-walk-6-saved.png"
cmp "$tracks/Wild MouseMirror.TD4" "$expected" ||
  fail "the window wrote other bytes than flipwright-cli.exe mirror"

# File, Open... on a name that is not there: the real error box, closed with Enter; the
# window keeps the design it had.
open_typed "$main" Missing.TD4
box="$(wait_window Flipwright)"
shoot "$box" "$shots/win32-walk-7-error-box.png"
wait_focus "$box"
keys Return
wait_gone Flipwright
xdotool search --onlyvisible --name '^Flipwright - Wild MouseMirror.TD4$' >/dev/null ||
  fail "a failed Open changed the window's caption"

# Help, About...: the about box, closed with Enter on OK.
wait_focus "$main"
keys alt+h a
about="$(wait_window ' About Flipwright')"
shoot "$about" "$shots/win32-walk-8-about-box.png"
wait_focus "$about"
keys Return
wait_gone ' About Flipwright'

# View, Design...: the element lists as opened and as they are now, the changed rows
# marked; closed with Enter on Close.
wait_focus "$main"
keys alt+v d
design="$(wait_window 'Design - Wild MouseMirror.TD4')"
shoot "$design" "$shots/win32-walk-9-design.png"
wait_focus "$design"
keys Return
wait_gone 'Design - Wild MouseMirror.TD4'

# Alt+X ends the program, with exit code 0.
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_focus "$main"
keys alt+x
wait_exit Alt+X

# flipwright.exe "C:\Downloads\Loop Ride.TD4": a path with a blank, as Explorer quotes it.
downloads="$WINEPREFIX/drive_c/Downloads"
mkdir -p "$downloads"
cp "$tracks/Wild Mouse.TD4" "$downloads/Loop Ride.TD4"
"$loader" "$exes/flipwright.exe" 'C:\Downloads\Loop Ride.TD4' &
app_pid=$!
main="$(wait_window 'Flipwright - Loop Ride.TD4')"
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_focus "$main"
shoot "$main" "$shots/win32-walk-10-from-command-line.png"
click_client "$main" 116 132
wait_window 'Flipwright - Loop RideMirror.TD4' >/dev/null
save_offered "$main" "$downloads/Loop RideMirror.TD4"
cmp "$downloads/Loop RideMirror.TD4" "$expected" ||
  fail "the window started with a file wrote other bytes than flipwright-cli.exe mirror"
wait_focus "$main"
keys alt+x
wait_exit Alt+X

# --help: the usage line in a box of its own; Enter closes it and the program ends with 0.
"$loader" "$exes/flipwright.exe" --help &
app_pid=$!
usage="$(wait_window Flipwright)"
shoot "$usage" "$shots/win32-walk-11-usage.png"
xdotool windowactivate --sync "$usage" 2>/dev/null || true
wait_focus "$usage"
keys Return
wait_exit "Enter in the usage box"
echo "wine_session: ok"
