#!/usr/bin/env bash
# CI stage: the page. Builds flipwright.html (cmake --workflow --preset release-web, the
# core compiled by emscripten into the web preset's folder, with a cache of its own in its
# em-cache/ that starts as a copy of Debian's built system libraries) and flipwright-cli
# (default preset), then runs the page's tests in headless chromium (tests/web/,
# playwright-core from its lockfile), which leave screenshots in the web folder's
# screenshots/. Needs the base and web package lists (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# shellcheck source=../stage-common.sh
. scripts/stage-common.sh
build=$flipwright_build
web=$(preset_build_dir web)
logs=$web/step-logs
mkdir -p "$logs"

# Runs a build step quietly; when it fails, says which and shows what it said.
step() {
  local name=$1
  shift
  local log="$logs/${name// /-}.log"
  if ! "$@" >"$log" 2>&1; then
    echo "80-web.sh: $name failed ($*):" >&2
    tail -n 60 "$log" >&2
    exit 1
  fi
}

step "configure the native build" configure_preset default
step "build flipwright-cli" cmake --build "$build" --target flipwright-cli make_test_designs
started=$SECONDS
step "build flipwright.html" cmake --workflow --preset release-web
echo "flipwright.html built in $((SECONDS - started)) s: $(stat -c %s "$web/flipwright.html") bytes"
step "install the tests' npm packages" bash -c 'cd tests/web && npm ci --silent'
rm -rf "$web/screenshots"
FLIPWRIGHT_PAGE="$web/flipwright.html" FLIPWRIGHT_CLI="$build/bin/flipwright-cli" \
  FLIPWRIGHT_MAKE_TEST_DESIGNS="$build/bin/make_test_designs" \
  FLIPWRIGHT_SCREENSHOTS="$web/screenshots" timeout 600 node --test tests/web/page.test.mjs
ls "$web/screenshots"
