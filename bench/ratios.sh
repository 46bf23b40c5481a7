#!/usr/bin/env bash
# Runs the benchmarks and prints each figure as a ratio to memcpy of the same bytes, with
# the goal beside the codec's figures on the realistic design.
# Repetitions are interleaved at random so that a busy machine slows both sides alike.
#   bench/ratios.sh [build-dir] [--tsv]
# With --tsv, prints only the codec's lines as: what, ours, baseline, ratio, goal, met.
set -euo pipefail
build="${1:-build}"
format="${2:-}"
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
"$build/bin/flipwright_bench" --benchmark_format=json --benchmark_repetitions=9 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true >"$json"
python3 - "$json" "$format" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
speed = {b["run_name"]: b["bytes_per_second"] for b in runs if "bytes_per_second" in b}
# Ratios a player feels on a design of the size the game writes: at least this much of
# memcpy of the same bytes.
goals = {"BM_DecodeRLE/0": 0.2, "BM_EncodeRLE/0": 0.05}
tsv = sys.argv[2] == "--tsv"
for name, bps in sorted(speed.items()):
    arg = name.split("/", 1)[1] if "/" in name else ""
    base = speed.get("BM_Memcpy/" + arg)
    goal = goals.get(name)
    if tsv:
        if goal is not None and base:
            ratio = bps / base
            what = name[3:-2] + " (8198-byte design, MiB/s vs memcpy)"
            print(f"{what}\t{bps / 2**20:.0f}\t{base / 2**20:.0f}\t{ratio:.3f}\t>= {goal}\t"
                  f"{'yes' if ratio >= goal else 'NO'}")
        continue
    ratio = f"{bps / base:.3f}x memcpy" if base and not name.startswith("BM_Memcpy") else ""
    if goal is not None and base:
        ratio += f"  (goal at least {goal}: {'met' if bps / base >= goal else 'NOT met'})"
    print(f"{name:28s} {bps / 2**20:10.1f} MiB/s  {ratio}")
PY
