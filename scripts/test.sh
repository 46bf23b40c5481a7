#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suites, then
# each further stage in scripts/stages/ (sanitizers, fuzzing, the windows under a display,
# the Windows build under Wine).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
lists=()
for f in scripts/packages/*.txt; do lists+=("$(basename "$f" .txt)"); done
scripts/deps.sh "${lists[@]}"

started=$SECONDS
cmake --preset default
cmake --build --preset default
ctest --preset default || { echo "test.sh: the native suites failed" >&2; exit 1; }
echo "=== the native suites passed in $((SECONDS - started)) s"

for stage in scripts/stages/*.sh; do
  [ -e "$stage" ] || continue
  echo "=== $(basename "$stage")"
  stage_started=$SECONDS
  bash "$stage" || { echo "test.sh: stage $(basename "$stage") failed" >&2; exit 1; }
  echo "=== $(basename "$stage") passed in $((SECONDS - stage_started)) s"
done
echo "All test stages passed in $((SECONDS - started)) s."
