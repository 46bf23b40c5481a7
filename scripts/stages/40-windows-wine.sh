#!/usr/bin/env bash
# The Windows build (preset windows-x86) and its tests under Wine, in a fresh prefix on a
# virtual display: the core, logic and CLI suites as Windows programs, the registry
# look-up, and the real windows of flipwright.exe driven through their messages, with
# screenshots into screenshots/ of the windows-x86 build folder; the windows' suite and the walk again on
# screens at 150% and 200% (144 and 192 dots per inch), their screenshots in 144/ and 192/.
#
# Where the kernel cannot run 32-bit programs (so neither the 32-bit Wine loader), the
# shipped programs are still built and checked as 32-bit, and the tests run on their 64-bit
# twin (preset windows-x64) under wine64, and scripts/stages/70-windows-vm32.sh runs the
# 32-bit programs themselves in a virtual machine.
#
# Needs the wine and qt package lists (scripts/deps.sh); builds what it runs, the native
# screenshot tool of the native build among it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
started=$SECONDS

# No identifier of ours in the Windows code may be a name that the Windows headers define as
# a macro for its ...A or ...W function: as a member or a local it is silently renamed, and
# an initialiser that names the function then names the member itself.
bash tests/gui/win32/check_macro_names.sh

# shellcheck source=../stage-common.sh
. scripts/stage-common.sh
shipped=$(preset_build_dir windows-x86)
wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64
if runs_32bit_programs; then
  preset=windows-x86
  loader=$wine32
  configure_preset windows-x86
  cmake --build --preset windows-x86
else
  preset=windows-x64
  loader=$wine64
  echo "note: this kernel cannot run 32-bit programs: the tests and the walk run here on the 64-bit twin, and on the 32-bit programs in a virtual machine (stage 70)"
  configure_preset windows-x86
  cmake --build --preset windows-x86 --target flipwright flipwright-cli
  configure_preset windows-x64
  cmake --build --preset windows-x64
fi

# The shipped programs: 32-bit, needing nothing beside them and nothing newer than XP.
scripts/check-xp-imports.sh "$shipped/bin/flipwright.exe" "$shipped/bin/flipwright-cli.exe"

configure_preset default
cmake --build "$flipwright_build" --target flipwright-xshot >/dev/null
bash tests/gui/win32/wine_run.sh "$preset" "$loader" "$shipped/screenshots"
echo "Windows stage ($preset tests) passed in $((SECONDS - started)) s; screenshots in $shipped/screenshots"
