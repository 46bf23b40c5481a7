#!/usr/bin/env bash
# CI stage: every native GoogleTest executable of the default build (build/, configured
# and built here) under valgrind's memcheck; any error, or memory definitely lost, fails
# the stage. Needs the base, qt and hardening package lists (scripts/deps.sh). Script tests are left to the other stages; the
# programs that tests start are not traced.
# A test's own environment is passed on, so the suppressions it names (VALGRIND_OPTS)
# apply to it alone.
# FLIPWRIGHT_VALGRIND_SKIP, a glob of test
# names, leaves tests out (none by default).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# shellcheck source=../stage-common.sh
. scripts/stage-common.sh
build=$flipwright_build
configure_preset default
cmake --build "$build" -j "$(nproc)" >/dev/null

build="$(cd "$build" && pwd)"
logs="$build/valgrind"
mkdir -p "$logs"

jobs="$(nproc)"

# One test under memcheck; its verdict goes to $logs/NAME.verdict.
run_one() {
  local name="$1" workdir="$2"
  shift 2
  local -a envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  local start=$SECONDS
  if (cd "$workdir" && env "${envs[@]+"${envs[@]}"}" timeout 900 \
        valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
        --errors-for-leak-kinds=definite --show-leak-kinds=definite --track-origins=yes \
        --num-callers=30 --log-file="$logs/$name.valgrind" "$@" >"$logs/$name.out" 2>&1); then
    echo "valgrind: $name clean ($((SECONDS - start)) s)" >"$logs/$name.verdict"
  else
    echo "valgrind: $name FAILED ($((SECONDS - start)) s), see $logs/$name.valgrind" \
      >"$logs/$name.verdict"
  fi
}

listing="$(ctest --test-dir "$build" --show-only=json-v1)"
count="$(jq '.tests | length' <<<"$listing")"
names=()
running=0
for i in $(seq 0 $((count - 1))); do
  test="$(jq -c ".tests[$i]" <<<"$listing")"
  name="$(jq -r '.name' <<<"$test")"
  mapfile -t cmd < <(jq -r '.command[]' <<<"$test")
  # Only the test executables built here: a script's interpreter is not ours to check.
  case "${cmd[0]}" in
    "$build"/*) ;;
    *) continue ;;
  esac
  if [ -n "${FLIPWRIGHT_VALGRIND_SKIP:-}" ]; then
    # shellcheck disable=SC2254
    case "$name" in
      ${FLIPWRIGHT_VALGRIND_SKIP})
        echo "valgrind: $name left out"
        continue
        ;;
    esac
  fi
  mapfile -t envs < <(jq -r '.properties // [] | .[] | select(.name=="ENVIRONMENT") | .value[]' <<<"$test")
  workdir="$(jq -r '.properties // [] | .[] | select(.name=="WORKING_DIRECTORY") | .value' <<<"$test")"
  rm -f "$logs/$name.verdict"
  run_one "$name" "${workdir:-$build}" "${envs[@]+"${envs[@]}"}" -- "${cmd[@]}" &
  names+=("$name")
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
for name in "${names[@]}"; do
  cat "$logs/$name.verdict" 2>/dev/null || echo "valgrind: $name gave no verdict"
  if ! grep -q clean "$logs/$name.verdict" 2>/dev/null; then
    failed=$((failed + 1))
    tail -40 "$logs/$name.valgrind"
    tail -20 "$logs/$name.out"
  fi
done
echo "valgrind: ${#names[@]} test executables, $failed failed"
[ "$failed" -eq 0 ]
