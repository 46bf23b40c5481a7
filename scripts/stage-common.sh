# shellcheck shell=bash
# What the CI stages share, sourced by each stage that needs it (scripts/stages/*.sh) and by
# scripts/release-checks.sh: one answer to each question the stages ask alike.
#   flipwright_build        the native build folder: the default preset's, build/
#   runs_32bit_programs     whether this kernel runs 32-bit programs (and so 32-bit Wine)
#   kZipFiles               the Windows zip's files, as `ls | LC_ALL=C sort | tr '\n' ' '`
#                           lists them

# shellcheck disable=SC2034  # used by the scripts that source this one
flipwright_build=build

runs_32bit_programs() {
  /usr/lib/wine/wine --version >/dev/null 2>&1
}

# shellcheck disable=SC2034
kZipFiles="LICENSE.txt README.txt flipwright-cli.exe flipwright.exe "
