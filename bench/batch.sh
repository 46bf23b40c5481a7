#!/usr/bin/env bash
# Times `flipwright-cli mirror --out-dir` over a folder of designs against `cp` of the same
# files, in the same run on the same disk, with the designs in the page cache (warm) and
# dropped from it (cold), and prints the ratios (goal: at most 1.25 warm, 2 cold).
#   bench/batch.sh [build-dir] [file-count]
# FLIPWRIGHT_BATCH_CACHES names the caches to time (default "warm cold").
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
count="${2:-10000}"
cli="$build/bin/flipwright-cli"
[ -x "$cli" ] || { echo "batch.sh: $cli not found; build first" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/flipwright-batch.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bases" "$work/designs"

# A few distinct decoded designs of the size the game writes (ordinary rides and mazes),
# encoded by the CLI itself, then copied under count names.
python3 - "$work/bases" <<'PY'
import random, sys
rng = random.Random(10000)
for n in range(16):
    maze = n % 4 == 3
    d = bytearray(196)
    d[0] = 20 if maze else rng.choice([0, 15, 51, 54, 73])
    d[7] = 0x04
    for i in range(8, 196):
        d[i] = rng.randrange(256) if rng.randrange(3) == 0 else 0
    if maze:
        for e in range(rng.randrange(200, 600)):
            d += bytes([rng.randrange(40), rng.randrange(40), rng.randrange(256),
                        rng.choice([0x00, 0x01, 0x10, 0x21, 0x08])])
        d += bytes([rng.randrange(40), rng.randrange(40), rng.randrange(4), 0x80])
    else:
        for r in range(rng.randrange(300, 1500)):
            d += bytes([0 if rng.randrange(4) == 0 else rng.randrange(213),
                        rng.randrange(16) if rng.randrange(5) == 0 else 0])
        d += b"\xff\x00"
    while len(d) < 8198:
        d.append(rng.randrange(256) if rng.randrange(9) == 0 else 0)
    open(f"{sys.argv[1]}/base{n:02d}.dat", "wb").write(d)
PY
for f in "$work"/bases/*.dat; do
  "$cli" encode "$f" -o "${f%.dat}.TD4" --file-version 1 >/dev/null
done
python3 - "$work/bases" "$work/designs" "$count" <<'PY'
import shutil, sys
bases, designs, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
for i in range(count):
    shutil.copyfile(f"{bases}/base{i % 16:02d}.TD4", f"{designs}/Design {i:05d}.TD4")
PY

cd "$work/designs"
shopt -s nullglob
files=(*.TD4)
# One command line holds them all when the names fit well within ARG_MAX; otherwise
# xargs splits both commands alike.
names_bytes=$(printf '%s\0' "${files[@]}" | wc -c)
arg_max=$(getconf ARG_MAX)
split=$((names_bytes * 2 > arg_max))

now() { date +%s.%N; }
run_cp() {
  if ((split)); then
    printf '%s\0' "${files[@]}" | xargs -0 cp -t "$work/copied"
  else
    cp -- "${files[@]}" "$work/copied"
  fi
}
run_mirror() {
  if ((split)); then
    printf '%s\0' "${files[@]}" | xargs -0 "$cli" mirror --out-dir "$work/mirrored"
  else
    "$cli" mirror --out-dir "$work/mirrored" "${files[@]}"
  fi >"$work/saved.txt"
}
# Cold: the designs are dropped from the page cache before each command (as far as an
# unprivileged process can: every page of theirs that is clean).
evict() {
  python3 - "$work/designs" <<'PY'
import os, sys
for entry in os.scandir(sys.argv[1]):
    fd = os.open(entry.path, os.O_RDONLY)
    os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    os.close(fd)
PY
}
warm() {
  if ((split)); then
    printf '%s\0' "${files[@]}" | xargs -0 cat -- >/dev/null
  else
    cat -- "${files[@]}" >/dev/null
  fi
}

# Alternate the two a few times, each going first in turn, and keep each one's best, since
# the machine is shared. Outside the timing, each starts in an empty output folder with
# nothing of the other left to write back: the mirror's flush would otherwise also write
# the copies that cp left in memory, and each would pay for removing the last run's files.
calc() { awk "BEGIN { print $* }"; }
rounds=5
timed() {  # timed cp|mirror warm|cold: prints the seconds the command took
  local out="$work/copied"
  [ "$1" = mirror ] && out="$work/mirrored"
  rm -rf "$out" && mkdir "$out"
  sync
  if [ "$2" = cold ]; then evict; fi
  local t0 t1
  t0=$(now)
  if [ "$1" = cp ]; then run_cp; else run_mirror; fi
  t1=$(now)
  calc "$t1 - $t0"
}
measure() {  # measure warm|cold: sets best_cp and best_mirror
  best_cp=1e9
  best_mirror=1e9
  if [ "$1" = warm ]; then warm; fi
  for round in $(seq "$rounds"); do
    if ((round % 2)); then
      cp_s=$(timed cp "$1")
      mirror_s=$(timed mirror "$1")
    else
      mirror_s=$(timed mirror "$1")
      cp_s=$(timed cp "$1")
    fi
    best_cp=$(calc "$cp_s < $best_cp ? $cp_s : $best_cp")
    best_mirror=$(calc "$mirror_s < $best_mirror ? $mirror_s : $best_mirror")
    printf '%s round %d: cp %.3f s, mirror %.3f s\n' "$1" "$round" "$cp_s" "$mirror_s" >&2
  done
  written=$(wc -l <"$work/saved.txt")
  mirrored=$(find "$work/mirrored" -name '*Mirror.TD4' | wc -l)
  if [ "$written" -ne "${#files[@]}" ] || [ "$mirrored" -ne "${#files[@]}" ]; then
    echo "batch.sh: mirrored $mirrored of ${#files[@]} files" >&2
    exit 1
  fi
}

printf 'files: %d (%s bytes of names on one command line, ARG_MAX %s%s)\n' "${#files[@]}" \
  "$names_bytes" "$arg_max" "$( ((split)) && echo ', split by xargs')" >&2
for cache in ${FLIPWRIGHT_BATCH_CACHES:-warm cold}; do
  measure "$cache"
  ratio=$(calc "$best_mirror / $best_cp")
  goal=2
  [ "$cache" = warm ] && goal=1.25
  met=$(awk "BEGIN { print ($ratio <= $goal) ? \"yes\" : \"NO\" }")
  if [ -n "${FLIPWRIGHT_BENCH_TSV:-}" ]; then
    printf 'mirror --out-dir, %d designs, %s cache (s)\t%.3f\t%.3f\t%.2f\t<= %s\t%s\n' \
      "${#files[@]}" "$cache" "$best_mirror" "$best_cp" "$ratio" "$goal" "$met"
  else
    printf '%s cache: cp %.3f s, mirror %.3f s, ratio %.2f (goal at most %s)\n' "$cache" \
      "$best_cp" "$best_mirror" "$ratio" "$goal"
  fi
done
