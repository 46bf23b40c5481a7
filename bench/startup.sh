#!/usr/bin/env bash
# Times the window's start on an X server (Xvfb) against a bare Qt window of the same size
# built beside the benchmarks: from exec to the window mapped, and to its first paint.
# The two start in turn, N times each, from the same folder; prints both medians and the
# ratios (goal: the window mapped and painted in at most 1.2 times the bare window's time).
#   bench/startup.sh [build-dir] [runs] [start-folder] [baseline-program]
# The baseline program (default flipwright_bare_window) is another program in the build
# folder's bin/ to compare with, such as flipwright_label_window.
# The start folder (default: a fresh empty one) is the folder both programs start in; a
# big one, such as a downloads folder, shows what reading the folder at start costs.
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-10}"
folder="${3:-}"
ours="$build/bin/flipwright"
bare="$build/bin/${4:-flipwright_bare_window}"
probe="$build/bin/flipwright_startup_probe"
for p in "$ours" "$bare" "$probe"; do
  [ -x "$p" ] || { echo "startup.sh: $p not found; build it first" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/flipwright-startup.XXXXXX")"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "$folder" ] || { folder="$work/start"; mkdir "$folder"; }

# A display of our own, its number chosen by the server; a black root lets the probe see
# the first paint.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
# Both programs start as a new user's would: a home with nothing configured.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

cd "$folder"
# One start of each first, so that both run from a warm page cache.
"$probe" "$bare" >/dev/null
"$probe" "$ours" >/dev/null
: >"$work/bare.txt"
: >"$work/ours.txt"
for _ in $(seq "$runs"); do
  "$probe" "$bare" >>"$work/bare.txt"
  "$probe" "$ours" >>"$work/ours.txt"
done

python3 - "$work/bare.txt" "$work/ours.txt" "${FLIPWRIGHT_BENCH_TSV:-}" <<'PY'
import statistics, sys
def medians(path):
    rows = [tuple(map(float, line.split())) for line in open(path) if line.strip()]
    return statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows)
bare, ours = medians(sys.argv[1]), medians(sys.argv[2])
goal = 1.2
tsv = sys.argv[3] != ""
for i, what in enumerate(["start to mapped", "start to painted"]):
    ratio = ours[i] / bare[i]
    if tsv:
        print(f"{what} (median ms)\t{ours[i]:.1f}\t{bare[i]:.1f}\t{ratio:.2f}\t<= {goal}\t"
              f"{'yes' if ratio <= goal else 'NO'}")
    else:
        print(f"{what:17s} flipwright {ours[i]:7.1f} ms, bare window {bare[i]:7.1f} ms, "
              f"ratio {ratio:.2f} (goal at most {goal})")
PY
