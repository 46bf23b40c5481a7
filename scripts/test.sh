#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suites, then
# each further stage in scripts/stages/ (sanitizers, fuzzing, the windows under a display,
# the Windows build under Wine).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
lists=()
for f in scripts/packages/*.txt; do lists+=("$(basename "$f" .txt)"); done
scripts/deps.sh "${lists[@]}"

cmake --preset default
cmake --build --preset default
ctest --preset default

for stage in scripts/stages/*.sh; do
  [ -e "$stage" ] || continue
  echo "=== $(basename "$stage")"
  bash "$stage"
done
echo "All test stages passed."
