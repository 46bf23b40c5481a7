#!/usr/bin/env bash
# CI stage: the whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset asan, configured and built here in its folder), every report fatal. Needs the
# base and qt package lists (scripts/deps.sh). FLIPWRIGHT_ASAN_BUILD_DIR overrides the
# build folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# shellcheck source=../stage-common.sh
. scripts/stage-common.sh
build=$(preset_build_dir asan)
configure_preset asan
cmake --build "$build" -j"$(nproc)"
# The test preset sets the same options; they are repeated so that running the suite
# from this build folder by hand reports alike.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The window front-end's tests wait on the toolkit's event timing; they run alone, after
# the others have run side by side, so that a busy machine does not starve them.
ctest --test-dir "$build" --output-on-failure --no-tests=error --timeout 600 -j"$(nproc)" \
  -E '^gui_'
ctest --test-dir "$build" --output-on-failure --no-tests=ignore --timeout 600 -R '^gui_'
