#!/usr/bin/env bash
# Installs what is missing, builds Flipwright and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
lists=(base)
[ -f scripts/packages/qt.txt ] && lists+=(qt)
scripts/deps.sh "${lists[@]}"
cmake --preset default >/dev/null
cmake --build --preset default
if [ -x build/bin/flipwright ]; then
  exec build/bin/flipwright "$@"
else
  exec build/bin/flipwright-cli --help
fi
