#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz, in its build folder) and runs every one of them for a
# bounded time on a corpus seeded from small designs, two at a time. Prints the executions
# of each target and in total; fails when any target finds a crash, whose input is then in
# the build folder's artifacts/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]       (default 60)
# FLIPWRIGHT_FUZZ_BUILD_DIR overrides the build folder, FLIPWRIGHT_FUZZ_JOBS the number of
# targets run at once.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"
jobs="${FLIPWRIGHT_FUZZ_JOBS:-2}"
# shellcheck source=stage-common.sh
. scripts/stage-common.sh
build=$(preset_build_dir fuzz)
configure_preset fuzz
cmake --build "$build" --target flipwright_fuzzers

bin="$build/bin"
corpus="$build/corpus"
artifacts="$build/artifacts"
logs="$build/fuzz-logs"
mkdir -p "$corpus" "$artifacts" "$logs"
# Seeds are rewritten on every run; what the fuzzers found before stays beside them.
"$bin/make_fuzz_seeds" "$corpus"

targets=()
# A target the build did not make is a failure, not one fewer target.
for t in decoder_fuzzer encoder_fuzzer whole_file_fuzzer preview_picture_fuzzer sequel_fuzzer \
  system_reg_fuzzer steam_library_fuzzer; do
  [ -x "$bin/$t" ] || { echo "fuzz.sh: the build made no $t" >&2; exit 1; }
  targets+=("$t")
done

run_one() {
  local t="$1"
  mkdir -p "$corpus/$t"
  # -max_total_time ends the run; timeout is the backstop should a target hang outside
  # libFuzzer's own clock. -timeout and -rss_limit_mb make one slow or greedy input a
  # finding instead of a stall.
  timeout --kill-after=10 $((seconds + 60)) \
    "$bin/$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$t-" "$corpus/$t" \
    >"$logs/$t.log" 2>&1
}

pids=()
names=()
status=0
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  names+=("$t")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || { echo "fuzz: ${names[0]} failed, see $logs/${names[0]}.log"; status=1; }
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { echo "fuzz: ${names[$i]} failed, see $logs/${names[$i]}.log"; status=1; }
done

total=0
printf '%-20s %12s %8s %s\n' target executions exec/s result
for t in "${targets[@]}"; do
  log="$logs/$t.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  result=ok
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |invariant broken|ERROR: libFuzzer' "$log"; then
    result="CRASH (input in $artifacts)"
    grep -E 'invariant broken|^SUMMARY: |ERROR: ' "$log" | head -5 | sed 's/^/    /'
    status=1
  fi
  printf '%-20s %12s %8s %s\n' "$t" "${runs:-?}" "${rate:-?}" "$result"
  total=$((total + ${runs:-0}))
done
printf '%-20s %12s\n' total "$total"
exit "$status"
