#!/usr/bin/env bash
# Runs the benchmarks a player feels and prints one table: what, ours, baseline, ratio,
# goal, and whether it is met. Each ratio is against a baseline measured in the same run.
#   bench/all.sh [build-dir] [designs-for-the-batch] [start-up-runs]
# Needs flipwright_bench, flipwright-cli, flipwright, flipwright_bare_window,
# flipwright_label_window and flipwright_startup_probe built in build-dir, and Xvfb; the
# page's row also build-web/flipwright.html and chromium.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
designs="${2:-10000}"
runs="${3:-10}"
export FLIPWRIGHT_BENCH_TSV=1

big="$(mktemp -d "${TMPDIR:-/tmp}/flipwright-big-folder.XXXXXX")"
trap 'rm -rf "$big"' EXIT
# A folder such as a downloads folder: a few thousand files of many kinds.
python3 - "$big" <<'PY'
import os, sys
kinds = ["txt", "pdf", "png", "jpg", "zip", "TD4", "html", "mp3", "deb", ""]
for i in range(3000):
    ext = kinds[i % len(kinds)]
    name = f"file {i:04d}" + (f".{ext}" if ext else "")
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(os.urandom(64 + i % 512))
PY

rows="$(mktemp)"
trap 'rm -rf "$big" "$rows"' EXIT
"$here/ratios.sh" "$build" --tsv >>"$rows"
"$here/startup.sh" "$build" "$runs" >>"$rows"
"$here/startup.sh" "$build" "$runs" "$big" | sed 's/^start to \([a-z]*\) (median ms)/start to \1, big folder (median ms)/' >>"$rows"
# Against a bare window that shows one line of text, which pays for finding and loading a
# font as ours must: the window mapped within 1.1 times its time (its first paint is no goal).
"$here/startup.sh" "$build" "$runs" "" flipwright_label_window |
  awk -F'\t' -v OFS='\t' '{
    sub(/ \(median ms\)/, " vs one label (median ms)", $1)
    if ($1 ~ /^start to mapped/) { $5 = "<= 1.1"; $6 = ($4 <= 1.1) ? "yes" : "NO" }
    else { $5 = "none"; $6 = "-" }
    print }' >>"$rows"
"$here/batch.sh" "$build" "$designs" >>"$rows"
"$here/batch_scale.sh" "$build" "$designs" >>"$rows"
# The page's row, where the page has been built (cmake --workflow --preset release-web).
web="$here/../build-web"
if [ -f "$web/flipwright.html" ]; then
  "$here/web.sh" "$build" "$web" >>"$rows"
fi

python3 - "$rows" <<'PY'
import sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1]) if "\t" in line]
head = ["what", "ours", "baseline", "ratio", "goal", "met"]
widths = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
def show(r):
    print("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")
show(head)
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    show(r)
PY
