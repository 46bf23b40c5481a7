#!/usr/bin/env bash
# CI stage: the page. Builds flipwright.html (cmake --workflow --preset release-web, the
# core compiled by emscripten into build-web/, with a cache of its own in build-web/em-cache
# that starts as a copy of Debian's built system libraries) and flipwright-cli (default preset), then runs the
# page's tests in headless chromium (tests/web/, playwright-core from its lockfile), which
# leave screenshots in build-web/screenshots/. Needs the base and web package lists
# (scripts/deps.sh). FLIPWRIGHT_BUILD_DIR overrides the native build folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build="${FLIPWRIGHT_BUILD_DIR:-build}"
cmake --preset default -B "$build" >/dev/null
cmake --build "$build" --target flipwright-cli >/dev/null
started=$SECONDS
cmake --workflow --preset release-web >/dev/null
echo "flipwright.html built in $((SECONDS - started)) s: $(stat -c %s build-web/flipwright.html) bytes"
(cd tests/web && npm ci --silent)
rm -rf build-web/screenshots
FLIPWRIGHT_PAGE=build-web/flipwright.html FLIPWRIGHT_CLI="$build/bin/flipwright-cli" \
  FLIPWRIGHT_SCREENSHOTS=build-web/screenshots timeout 600 node --test tests/web/page.test.mjs
ls build-web/screenshots
