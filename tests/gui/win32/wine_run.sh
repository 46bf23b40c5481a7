#!/usr/bin/env bash
# Every test of a Windows build under Wine, in a fresh prefix on a virtual display: the
# suites of the preset's build (ctest), a name outside the code page on Wine's console, and
# the walk through the real program with its real common dialogs (wine_session.sh), whose
# saved files are held against flipwright-cli.exe's. Run from the top of the source tree,
# on this machine (scripts/stages/40-windows-wine.sh) or inside the 32-bit virtual machine
# (scripts/stages/70-windows-vm32.sh), once the preset's build and the native
# flipwright-xshot are built.
#   tests/gui/win32/wine_run.sh PRESET LOADER SCREENSHOT_DIR
# PRESET is windows-x86 (the shipped 32-bit programs) or windows-x64 (their 64-bit twin);
# LOADER the Wine loader that runs them. FLIPWRIGHT_TEST_TIMEOUT, when set, is each suite's
# limit in seconds in place of the preset's, for an emulated machine; FLIPWRIGHT_WALK_SECONDS
# the walk's (300); FLIPWRIGHT_WINE_TEMPLATE a prefix to copy (scripts/wine-prefix.sh).
set -euo pipefail
preset=$1
loader=$2
shots=$3

# The UTF-8 locale Wine makes Windows names into Unix names through, and the build folders.
# shellcheck source=../../../scripts/stage-common.sh
. scripts/stage-common.sh
wineserver=/usr/lib/wine/wineserver
step_log=$(mktemp /tmp/flipwright-wine-step.XXXXXX)
# Runs a set-up step quietly, and on failure says which step it was and what it printed.
step() {
  local what=$1
  shift
  if ! "$@" >"$step_log" 2>&1 </dev/null; then
    echo "wine_run: $what failed:" >&2
    tail -40 "$step_log" >&2
    exit 1
  fi
}

# One fresh prefix for the whole run, removed afterwards; no Mono or Gecko set-up.
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/flipwright-wine.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$step_log"
}
trap cleanup EXIT
prefix_started=$SECONDS
# shellcheck source=../../../scripts/wine-prefix.sh
. scripts/wine-prefix.sh
make_wine_prefix "$loader" || { echo "wine_run: no prefix to run in" >&2; exit 1; }
# A program that crashes must not leave Wine's crash dialog waiting for a click.
step "turning off Wine's crash dialog" "$loader" reg add 'HKCU\Software\Wine\WineDbg' \
  /v ShowCrashDialog /t REG_DWORD /d 0 /f
# Wine's own TrueType fonts (fonts-wine) where every program finds them: the frame's
# buttons are drawn with Marlett.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# Wine draws the windows' frames itself and waits for no window manager, which the virtual
# display has none of.
step "the X11 driver's settings" "$loader" reg add 'HKCU\Software\Wine\X11 Driver' \
  /v Managed /d N /f
step "the X11 driver's settings" "$loader" reg add 'HKCU\Software\Wine\X11 Driver' \
  /v Decorated /d N /f
# The game's key as its 32-bit installer leaves it, in the registry view of the programs
# under test (the 32-bit view, Software\WOW6432Node, for the shipped 32-bit build).
export FLIPWRIGHT_GAME_PATH='C:\Games\RollerCoaster Tycoon'
view=/reg:32
[ "$preset" = windows-x86 ] || view=/reg:64
step "adding the game's key" "$loader" reg add \
  'HKLM\Software\Fish Technology Group\RollerCoaster Tycoon Setup' /v Path \
  /d "$FLIPWRIGHT_GAME_PATH" /f "$view"
# Until the set-up's server has ended, its desktop, made without a display, would take the
# windows of the tests.
"$wineserver" -w
echo "wine_run: a fresh prefix in $((SECONDS - prefix_started)) s"

rm -rf "$shots"
mkdir -p "$shots"
# The folder under the name Windows programs see it by: drive Z: is the Unix root.
export FLIPWRIGHT_SCREENSHOTS="Z:${shots//\//\\}"

# One server for every program of the run, and Wine's own background programs (services,
# the desktop) started first with no output of their own, so that no suite's time goes to
# starting them. A suite that starts them still ends with its own process (wine_suite.sh).
suites_started=$SECONDS
export preset loader wineserver
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$wineserver" -p
  "$loader" reg query "HKCU\Software\Wine" >/dev/null 2>&1 </dev/null
  status=0
  ctest --preset "$preset" -j2 ${FLIPWRIGHT_TEST_TIMEOUT:+--timeout "$FLIPWRIGHT_TEST_TIMEOUT"} ||
    status=$?
  "$wineserver" -k
  exit $status' || {
  echo "wine_run: a suite of $preset failed under $loader" >&2
  exit 1
}
echo "wine_run: the suites of $preset passed in $((SECONDS - suites_started)) s"

# The screen's scale is the prefix's LogPixels, which Wine reads as a program starts.
set_dpi() {
  step "setting the screen to $1 dots per inch" "$loader" reg add 'HKCU\Control Panel\Desktop' \
    /v LogPixels /t REG_DWORD /d "$1" /f
  "$wineserver" -w
}
# A screen as much larger as it is scaled, so that every window fits on it as at 100%.
screen_at() { echo "$((1024 * $1 / 96))x$((768 * $1 / 96))x24"; }

# The windows' suite again on screens at 150% and 200%: every control at its scaled place,
# its text whole, the pictures of the scale; screenshots into a folder per scale. And at
# 200% on a screen no larger than a laptop's, 1280 x 1024, where a dialog must be fitted
# into the work area, not run off it.
for run in "144 $(screen_at 144) 144" "192 $(screen_at 192) 192" "192 1280x1024x24 192-small"; do
  read -r dpi screen folder <<<"$run"
  scaled_started=$SECONDS
  set_dpi "$dpi"
  export FLIPWRIGHT_TEST_DPI=$dpi FLIPWRIGHT_SCREENSHOTS="Z:${shots//\//\\}\\$folder"
  mkdir -p "$shots/$folder"
  xvfb-run -a -s "-screen 0 $screen" bash -c '
    "$wineserver" -p
    "$loader" reg query "HKCU\Software\Wine" >/dev/null 2>&1 </dev/null
    status=0
    ctest --preset "$preset" -R "^gui_win32_tests\$" \
      ${FLIPWRIGHT_TEST_TIMEOUT:+--timeout "$FLIPWRIGHT_TEST_TIMEOUT"} --output-on-failure ||
      status=$?
    "$wineserver" -k
    exit $status' || {
    echo "wine_run: the windows' suite of $preset failed at $dpi DPI on a $screen screen" >&2
    exit 1
  }
  echo "wine_run: the windows' suite passed at $dpi DPI on a $screen screen in $((SECONDS - scaled_started)) s"
done
unset FLIPWRIGHT_TEST_DPI
set_dpi 96

# The walk through the real program, its real common dialogs and its real error box, as a
# player does it: Wine's windows now managed by a window manager, which gives them the
# focus and their frames, as on a desktop.
walk_started=$SECONDS
step "handing the frames back to the window manager" "$loader" reg delete \
  'HKCU\Software\Wine\X11 Driver' /f
tracks="$WINEPREFIX/drive_c/Games/RollerCoaster Tycoon/Tracks"
mkdir -p "$tracks" "$WINEPREFIX/drive_c/cli"
# A small ride: ride type 54, the short header, five elements and the end marker.
{
  printf '\x36'
  head -c 55 /dev/zero
  printf '\x01\x00\x05\x00\x09\x01\x11\x02\x2a\x03\xff\x00\x10\x20'
} >"$WINEPREFIX/drive_c/cli/ride.bin"
exes=$(preset_build_dir "$preset")/bin
step "flipwright-cli.exe encode" "$loader" "$exes/flipwright-cli.exe" encode 'C:\cli\ride.bin' \
  -o "$FLIPWRIGHT_GAME_PATH\Tracks\Wild Mouse.TD4"
step "flipwright-cli.exe mirror" "$loader" "$exes/flipwright-cli.exe" mirror \
  "$FLIPWRIGHT_GAME_PATH\Tracks\Wild Mouse.TD4" -o 'C:\cli\cli.TD4'
# A name outside the code page, printed on a console (Wine's, on a terminal that takes
# UTF-8): shown as its letters, where the bytes themselves would show as the console's
# code page reads them.
name='\xe3\x82\xb8\xe3\x82\xa7\xe3\x83\x83\xe3\x83\x88.TD4'
name=$(printf "$name")
step "flipwright-cli.exe encode to a name in another script" "$loader" \
  "$exes/flipwright-cli.exe" encode 'C:\cli\ride.bin' -o "C:\\cli\\$name"
shown=$(script -qec "\"$loader\" \"$exes/flipwright-cli.exe\" info 'C:\\cli\\$name'" /dev/null)
grep -qF "C:\\cli\\$name" <<<"$shown" || {
  echo "wine_run: the console showed: $shown" >&2
  exit 1
}
rm "$WINEPREFIX/drive_c/cli/$name"
"$wineserver" -w
# The walk at 100%, 150% and 200%, each from the design alone in the track folder; the
# screenshots at the other scales in a folder per scale.
xshot=$flipwright_build/bin/flipwright-xshot
export tracks exes xshot
for dpi in 96 144 192; do
  echo "wine_run: walk through $exes/flipwright.exe with the real dialogs at $dpi DPI"
  set_dpi "$dpi"
  rm -rf "$tracks/Wild MouseMirror.TD4" "$WINEPREFIX/drive_c/Downloads"
  walk_shots=$shots
  [ "$dpi" = 96 ] || walk_shots=$shots/$dpi
  export walk_shots FLIPWRIGHT_TEST_DPI=$dpi
  timeout "${FLIPWRIGHT_WALK_SECONDS:-300}" xvfb-run -a -s "-screen 0 $(screen_at "$dpi")" bash -c '
    "$wineserver" -p
    status=0
    bash tests/gui/win32/wine_session.sh "$loader" "$exes" "$tracks" "$WINEPREFIX/drive_c/cli" \
      "$xshot" "$walk_shots" || status=$?
    "$wineserver" -k
    exit $status' || {
    echo "wine_run: the walk through $exes/flipwright.exe failed at $dpi DPI" >&2
    exit 1
  }
done

for folder in "$shots" "$shots/144" "$shots/192"; do
  for shot in main-window main-window-mirrored about-box design-ride design-maze \
    main-window-moved-to-* about-box-moved-to-* design-ride-moved-to-* win32-walk-{1..11}-*; do
    compgen -G "$folder/$shot.png" >/dev/null || {
      echo "wine_run: screenshot $folder/$shot.png is missing" >&2
      exit 1
    }
  done
done
echo "wine_run: the walk passed in $((SECONDS - walk_started)) s; screenshots in $shots"
