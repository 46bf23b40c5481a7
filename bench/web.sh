#!/usr/bin/env bash
# The page's row: open, mirror and encode designs in flipwright.html (headless chromium,
# timed in the page) against `flipwright-cli mirror --out-dir` of the same files on a
# memory file system, in the same run (goal: at most 3 times as long); the page's whole job,
# listing the designs and Make Mirror Image of All down to the zip (each at most 10 times
# the CLI, no main-thread task over 50 ms); and that job again on five times the designs
# (at most 6 times as long). designs defaults to 1000.
#   bench/web.sh [build-dir] [web-build-dir] [designs]
# Needs flipwright-cli in build-dir, flipwright.html in web-build-dir (the release-web
# workflow) and tests/web's npm packages (npm ci there).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
web="$(cd "${2:-build-web}" && pwd)"
designs="${3:-1000}"
[ -x "$build/bin/flipwright-cli" ] || { echo "web.sh: $build/bin/flipwright-cli not found; build first" >&2; exit 1; }
[ -f "$web/flipwright.html" ] || { echo "web.sh: $web/flipwright.html not found; cmake --workflow --preset release-web" >&2; exit 1; }
[ -d "$here/../tests/web/node_modules" ] || (cd "$here/../tests/web" && npm ci --silent)
memory=/dev/shm
[ -d "$memory" ] && [ -w "$memory" ] || { echo "web.sh: no memory file system at $memory" >&2; exit 1; }
node "$here/../tests/web/bench.mjs" "$web/flipwright.html" "$build/bin/flipwright-cli" "$designs" "$memory"
