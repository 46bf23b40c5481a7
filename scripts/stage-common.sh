# shellcheck shell=bash
# What the CI stages share, sourced by each stage that needs it (scripts/stages/*.sh), by
# scripts/fuzz.sh, scripts/release-checks.sh and tests/gui/win32/wine_run.sh: one answer to
# each question they ask alike.
#   preset_build_dir PRESET  a configure preset's build folder, as an absolute path: its
#                           binaryDir in CMakePresets.json, or FLIPWRIGHT_<PRESET>_BUILD_DIR
#                           (the name in capitals, '-' as '_') where that is set
#   configure_preset PRESET  configures PRESET quietly into that folder
#   flipwright_build        the native build folder, the default preset's
#   runs_32bit_programs     whether this kernel runs 32-bit programs (and so 32-bit Wine)
#   kZipFiles               the Windows zip's files, as `ls | LC_ALL=C sort | tr '\n' ' '`
#                           lists them
# And a UTF-8 locale for everything they start: Wine names Windows files as Unix ones
# through it, and Chromium a download, and a fresh machine leaves it unset, under which a
# name in another script cannot be made.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

flipwright_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The override is for a build by folder (the asan and fuzz stages): a workflow or test
# preset that a stage runs keeps the preset's own folder.
preset_build_dir() {
  local override
  override="FLIPWRIGHT_$(tr '[:lower:]-' '[:upper:]_' <<<"$1")_BUILD_DIR"
  if [ -n "${!override:-}" ]; then
    realpath -m "${!override}"
  else
    cmake -D PRESET="$1" -P "$flipwright_top/cmake/PresetBuildDir.cmake"
  fi
}

configure_preset() {
  local dir
  dir=$(preset_build_dir "$1")
  (cd "$flipwright_top" && cmake --preset "$1" -B "$dir" >/dev/null)
}

# shellcheck disable=SC2034  # used by the scripts that source this one
flipwright_build=$(preset_build_dir default)

runs_32bit_programs() {
  /usr/lib/wine/wine --version >/dev/null 2>&1
}

# shellcheck disable=SC2034
kZipFiles="LICENSE.txt README.txt flipwright-cli.exe flipwright.exe "
