#!/usr/bin/env bash
# Installs what is missing, builds Flipwright and starts it. Builds only the program it
# starts: the tests and benchmarks wait for scripts/test.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
lists=(base)
[ -f scripts/packages/qt.txt ] && lists+=(qt)
scripts/deps.sh "${lists[@]}"
cmake --preset default >/dev/null
# The window exists where the build has one (Qt found, FLIPWRIGHT_GUI on).
if grep -q '^FLIPWRIGHT_GUI:BOOL=ON$' build/CMakeCache.txt; then
  cmake --build --preset default --target flipwright
  exec build/bin/flipwright "$@"
else
  cmake --build --preset default --target flipwright-cli
  exec build/bin/flipwright-cli --help
fi
