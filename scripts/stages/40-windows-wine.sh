#!/usr/bin/env bash
# The Windows build (preset windows-x86) and its tests under Wine, in a fresh prefix on a
# virtual display: the core, logic and CLI suites as Windows programs, the registry
# look-up, and the real windows of flipwright.exe driven through their messages, with
# screenshots into build-windows-x86/screenshots/.
#
# Where the kernel cannot run 32-bit programs (so neither the 32-bit Wine loader), the
# shipped programs are still built and checked as 32-bit, and the tests run on their 64-bit
# twin (preset windows-x64) under wine64.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
started=$SECONDS
root=$PWD

# No identifier of ours in the Windows code may be a name that the Windows headers define as
# a macro for its ...A or ...W function: as a member or a local it is silently renamed, and
# an initialiser that names the function then names the member itself.
bash tests/gui/win32/check_macro_names.sh

wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64
if "$wine32" --version >/dev/null 2>&1; then
  preset=windows-x86
  loader=$wine32
  cmake --preset windows-x86 >/dev/null
  cmake --build --preset windows-x86
else
  preset=windows-x64
  loader=$wine64
  echo "note: this kernel cannot run 32-bit programs, so the 32-bit flipwright.exe itself was not run; its tests and the walk run on the 64-bit twin"
  cmake --preset windows-x86 >/dev/null
  cmake --build --preset windows-x86 --target flipwright flipwright-cli
  cmake --preset windows-x64 >/dev/null
  cmake --build --preset windows-x64
fi

# The shipped programs: 32-bit, needing nothing beside them and nothing newer than XP.
scripts/check-xp-imports.sh build-windows-x86/bin/flipwright.exe build-windows-x86/bin/flipwright-cli.exe

# One fresh prefix for the whole run, removed afterwards; no Mono or Gecko set-up.
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/flipwright-wine.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=/usr/lib/wine/wineserver
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
DISPLAY= "$loader" wineboot -i >/dev/null 2>&1
# Wine's own TrueType fonts (fonts-wine) where every program finds them: the frame's
# buttons are drawn with Marlett.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# Wine draws the windows' frames itself and waits for no window manager, which the virtual
# display has none of.
"$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
# The game's key as its 32-bit installer leaves it, in the registry view of the programs
# under test (the 32-bit view, Software\WOW6432Node, for the shipped 32-bit build).
export FLIPWRIGHT_GAME_PATH='C:\Games\RollerCoaster Tycoon'
view=/reg:32
[ "$preset" = windows-x86 ] || view=/reg:64
"$loader" reg add 'HKLM\Software\Fish Technology Group\RollerCoaster Tycoon Setup' /v Path \
  /d "$FLIPWRIGHT_GAME_PATH" /f "$view" >/dev/null 2>&1
# Until the set-up's server has ended, its desktop, made without a display, would take the
# windows of the tests.
"$wineserver" -w

shots=$root/build-windows-x86/screenshots
rm -rf "$shots"
mkdir -p "$shots"
# The folder under the name Windows programs see it by: drive Z: is the Unix root.
export FLIPWRIGHT_SCREENSHOTS="Z:${shots//\//\\}"

# One server for every program of the run, and Wine's own background programs (services,
# the desktop) started first with no output of their own: started by a test, they would
# hold its output open, and ctest would wait for them to end.
export preset loader wineserver
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$wineserver" -p
  "$loader" reg query "HKCU\Software\Wine" >/dev/null 2>&1 </dev/null
  status=0
  ctest --preset "$preset" -j2 || status=$?
  "$wineserver" -k
  exit $status'

# The walk through the real program, its real common dialogs and its real error box, as a
# player does it: Wine's windows now managed by a window manager, which gives them the
# focus and their frames, as on a desktop.
"$loader" reg delete 'HKCU\Software\Wine\X11 Driver' /f >/dev/null 2>&1
tracks="$WINEPREFIX/drive_c/Games/RollerCoaster Tycoon/Tracks"
mkdir -p "$tracks" "$WINEPREFIX/drive_c/cli"
# A small ride: ride type 54, the short header, five elements and the end marker.
{
  printf '\x36'
  head -c 55 /dev/zero
  printf '\x01\x00\x05\x00\x09\x01\x11\x02\x2a\x03\xff\x00\x10\x20'
} >"$WINEPREFIX/drive_c/cli/ride.bin"
exes=build-$preset/bin
"$loader" "$exes/flipwright-cli.exe" encode 'C:\cli\ride.bin' \
  -o "$FLIPWRIGHT_GAME_PATH\Tracks\Wild Mouse.TD4" >/dev/null
"$loader" "$exes/flipwright-cli.exe" mirror "$FLIPWRIGHT_GAME_PATH\Tracks\Wild Mouse.TD4" \
  -o 'C:\cli\cli.TD4' >/dev/null
# A name outside the code page, printed on a console (Wine's, on a terminal that takes
# UTF-8): shown as its letters, where the bytes themselves would show as the console's
# code page reads them.
name='\xe3\x82\xb8\xe3\x82\xa7\xe3\x83\x83\xe3\x83\x88.TD4'
name=$(printf "$name")
"$loader" "$exes/flipwright-cli.exe" encode 'C:\cli\ride.bin' -o "C:\\cli\\$name" >/dev/null
shown=$(LC_ALL=C.UTF-8 script -qec "\"$loader\" \"$exes/flipwright-cli.exe\" info 'C:\\cli\\$name'" /dev/null)
grep -qF "C:\\cli\\$name" <<<"$shown" || { echo "the console showed: $shown" >&2; exit 1; }
rm "$WINEPREFIX/drive_c/cli/$name"
"$wineserver" -w
cmake --build build --target flipwright-xshot >/dev/null
echo "walk through $exes/flipwright.exe with the real dialogs"
export tracks exes shots
timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$wineserver" -p
  status=0
  bash tests/gui/win32/wine_session.sh "$loader" "$exes" "$tracks" "$WINEPREFIX/drive_c/cli" \
    build/bin/flipwright-xshot "$shots" || status=$?
  "$wineserver" -k
  exit $status'

for shot in main-window main-window-mirrored about-box design-ride design-maze \
  win32-walk-{1..11}-*; do
  compgen -G "$shots/$shot.png" >/dev/null || { echo "screenshot $shot.png is missing" >&2; exit 1; }
done
echo "Windows stage ($preset tests) passed in $((SECONDS - started)) s; screenshots in $shots"
