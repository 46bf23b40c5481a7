#!/usr/bin/env bash
# Installs what is missing, builds Flipwright and starts it. Builds only the program it
# starts: the tests and benchmarks wait for scripts/test.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/deps.sh base qt
cmake --preset default >/dev/null
cmake --build --preset default --target flipwright
exec build/bin/flipwright "$@"
