#!/usr/bin/env bash
# Installs what is missing, builds Flipwright and starts it. Builds only the program it
# starts: the tests and benchmarks wait for scripts/test.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/deps.sh base qt
# The folder alone: the stages' UTF-8 locale is not for the player's own program.
build=$(. scripts/stage-common.sh && preset_build_dir default)
cmake --preset default >/dev/null
cmake --build --preset default --target flipwright
exec "$build/bin/flipwright" "$@"
