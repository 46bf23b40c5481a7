#!/usr/bin/env bash
# CI stage: the page. Builds flipwright.html (cmake --workflow --preset release-web, the
# core compiled by emscripten into build-web/, with a cache of its own in build-web/em-cache
# that starts as a copy of Debian's built system libraries) and flipwright-cli (default preset), then runs the
# page's tests in headless chromium (tests/web/, playwright-core from its lockfile), which
# leave screenshots in build-web/screenshots/. Needs the base and web package lists
# (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# Chromium names a download through the locale, which a fresh machine leaves unset: a name
# in another script would be saved as "download".
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# shellcheck source=../stage-common.sh
. scripts/stage-common.sh
build=$flipwright_build
logs=build-web/step-logs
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

step "configure the native build" cmake --preset default -B "$build"
step "build flipwright-cli" cmake --build "$build" --target flipwright-cli make_test_designs
started=$SECONDS
step "build flipwright.html" cmake --workflow --preset release-web
echo "flipwright.html built in $((SECONDS - started)) s: $(stat -c %s build-web/flipwright.html) bytes"
step "install the tests' npm packages" bash -c 'cd tests/web && npm ci --silent'
rm -rf build-web/screenshots
FLIPWRIGHT_PAGE=build-web/flipwright.html FLIPWRIGHT_CLI="$build/bin/flipwright-cli" \
  FLIPWRIGHT_MAKE_TEST_DESIGNS="$build/bin/make_test_designs" \
  FLIPWRIGHT_SCREENSHOTS=build-web/screenshots timeout 600 node --test tests/web/page.test.mjs
ls build-web/screenshots
