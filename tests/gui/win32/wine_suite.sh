#!/usr/bin/env bash
# One suite of a Windows build under Wine, as ctest runs it (cmake/FlipwrightTest.cmake):
#   tests/gui/win32/wine_suite.sh LOADER SUITE.exe [ARGUMENT...]
# ends when the suite's process ends, with its exit status and everything it printed.
#
# ctest waits for the end of a suite's output as well as for its process, and Wine's own
# programs take the standard handles of the program that brings them up: the services of a
# Wine server's session (wineboot, services.exe and those it starts) when the suite is the
# session's first program, as on a fresh prefix; the desktop's explorer.exe when the suite
# is the first to need the desktop's window. They outlive the suite, until the server ends,
# so a suite that had passed would wait for them until ctest's time limit stopped it. So the
# suite's process writes into a file of its own, which they may keep, and a relay copies it
# to ctest as it grows until that process, and no other, has ended.
set -euo pipefail
loader=$1
shift
output=$(mktemp "${TMPDIR:-/tmp}/flipwright-suite.XXXXXX")
# shellcheck disable=SC2094  # one descriptor writes the file, the relay reads it by the other
exec 3>"$output" 4<"$output"
rm -f "$output"
# The relay's end is this shell's, which becomes the suite's process below: ctest's time
# limit stops the suite itself, as without the relay. tail reads what is left once it ends.
tail -c +1 -s 0.1 -f --pid=$$ /dev/fd/4 3>&- &
exec "$loader" "$@" </dev/null >&3 2>&3 3>&- 4<&-
