#!/usr/bin/env bash
# Runs the benchmarks and prints each figure as a ratio to memcpy of the same bytes.
#   bench/ratios.sh [build-dir]
set -euo pipefail
build="${1:-build}"
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
"$build/bin/flipwright_bench" --benchmark_format=json --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true >"$json"
python3 - "$json" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
speed = {b["run_name"]: b["bytes_per_second"] for b in runs if "bytes_per_second" in b}
for name, bps in sorted(speed.items()):
    arg = name.split("/", 1)[1] if "/" in name else ""
    base = speed.get("BM_Memcpy/" + arg)
    ratio = f"{bps / base:.3f}x memcpy" if base and not name.startswith("BM_Memcpy") else ""
    print(f"{name:28s} {bps / 2**20:10.1f} MiB/s  {ratio}")
PY
