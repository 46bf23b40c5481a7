#!/usr/bin/env bash
# Times `flipwright-cli mirror --out-dir` of a folder of designs against the same of a folder
# ten times as large, both warm and in the same run (batch.sh for each), and prints the
# ratio (goal: at most 11 times as long, a cost that grows with the folder and no faster).
#   bench/batch_scale.sh [build-dir] [file-count]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-build}"
count="${2:-10000}"
large=$((count * 10))
seconds() {  # seconds N: the best warm time of mirror over N designs
  FLIPWRIGHT_BENCH_TSV=1 FLIPWRIGHT_BATCH_CACHES=warm "$here/batch.sh" "$build" "$1" | cut -f2
}
small_s=$(seconds "$count")
large_s=$(seconds "$large")
ratio=$(awk "BEGIN { print $large_s / $small_s }")
goal=11
met=$(awk "BEGIN { print ($ratio <= $goal) ? \"yes\" : \"NO\" }")
if [ -n "${FLIPWRIGHT_BENCH_TSV:-}" ]; then
  printf 'mirror --out-dir, %d vs %d designs, warm cache (s)\t%.3f\t%.3f\t%.2f\t<= %s\t%s\n' \
    "$large" "$count" "$large_s" "$small_s" "$ratio" "$goal" "$met"
else
  printf '%d designs: %.3f s, %d designs: %.3f s, ratio %.2f (goal at most %s)\n' "$count" \
    "$small_s" "$large" "$large_s" "$ratio" "$goal"
fi
