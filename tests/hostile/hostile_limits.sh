#!/usr/bin/env bash
# Opens every hostile input through the core, the window logic and flipwright-cli, each in
# a process of its own under /usr/bin/time -v, and checks that each answers as it should
# within a second and with a peak resident set under 64 MiB. Prints one line per open.
#   hostile_limits.sh HOSTILE_PROBE FLIPWRIGHT_CLI
# FLIPWRIGHT_SANITIZED=1 (a sanitizer build, whose shadow memory and slowness are not the
# program's) reports the figures without holding them to the limits.
set -euo pipefail
probe="$1"
cli="$2"
limit_kb=65536
limit_s=1.0
sanitized="${FLIPWRIGHT_SANITIZED:-0}"

dir="$(mktemp -d)"
chmod 755 "$dir"
cleanup() { chmod -R u+rwX "$dir" 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT

mkdir -p "$dir/in"
chmod 755 "$dir/in"
"$probe" list "$dir/in" >"$dir/list"

# A probe built without the window logic knows no window mode (exit 2).
set +e
"$probe" window /nonexistent >/dev/null 2>&1
rc=$?
set -e
ways=(core cli)
[ "$rc" -eq 2 ] || ways=(core window cli)

# As root, permission bits do not stop a read: the unreadable file is tried as uid 65534,
# provided that user can reach the programs (a missing file is refused with exit 1).
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
nobody_ok=1
if [ "$(id -u)" -eq 0 ]; then
  set +e
  "${nobody[@]}" "$probe" core /nonexistent >/dev/null 2>&1
  rc=$?
  set -e
  [ "$rc" -eq 1 ] || nobody_ok=0
fi

failures=0
skipped=0
printf '%-34s %-7s %-8s %9s %7s\n' input through answer "peak KiB" "cpu s"
while IFS=$'\t' read -r name path unprivileged refused; do
  for way in "${ways[@]}"; do
    case "$way" in
      core) cmd=("$probe" core "$path") ;;
      window) cmd=("$probe" window "$path") ;;
      cli) cmd=("$cli" info "$path") ;;
    esac
    prefix=()
    if [ "$unprivileged" = 1 ] && [ "$(id -u)" -eq 0 ]; then
      if [ "$nobody_ok" = 0 ]; then
        printf '%-34s %-7s skipped: uid 65534 cannot reach %s\n' "$name" "$way" "$probe"
        skipped=$((skipped + 1))
        continue
      fi
      prefix=("${nobody[@]}")
    fi
    set +e
    timeout --kill-after=2 10 /usr/bin/time -v -o "$dir/time.txt" \
      "${prefix[@]+"${prefix[@]}"}" "${cmd[@]}" >"$dir/out.txt" 2>"$dir/err.txt"
    rc=$?
    set -e
    kb="$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$dir/time.txt")"
    # Processor time, not the wall clock: a machine busy with other builds must not make a
    # bounded open look slow. An open that blocks is ended by timeout, above.
    secs="$(awk -F': ' '/^\s*(User|System) time \(seconds\)/ { s += $2 } END { printf "%.2f", s }' \
      "$dir/time.txt")"
    expected_rc=0
    answer=opened
    if [ "$refused" = 1 ]; then expected_rc=1; answer=refused; fi
    verdict=""
    # time exits with the command's status, 124/137 when timeout ended a blocked open.
    if [ "$rc" -ne "$expected_rc" ]; then
      verdict="exit $rc, expected $expected_rc: $(head -c 300 "$dir/err.txt")"
    elif [ "$sanitized" != 1 ] && [ "${kb:-999999}" -ge "$limit_kb" ]; then
      verdict="peak memory over $limit_kb KiB"
    elif [ "$sanitized" != 1 ] && awk -v s="${secs:-99}" -v l="$limit_s" 'BEGIN { exit !(s >= l) }'; then
      verdict="slower than $limit_s s"
    fi
    printf '%-34s %-7s %-8s %9s %7s %s\n' "$name" "$way" "$answer" "${kb:-?}" "${secs:-?}" \
      "${verdict:+FAILED: $verdict}"
    [ -z "$verdict" ] || failures=$((failures + 1))
  done
done <"$dir/list"
[ "$sanitized" = 1 ] && echo "(sanitizer build: figures reported, limits not applied)"
echo "hostile inputs: $failures failed, $skipped skipped"
[ "$failures" -eq 0 ] || exit 1
# ctest shows a run with skipped inputs as skipped (SKIP_RETURN_CODE), not as passed.
[ "$skipped" -eq 0 ] || exit "${FLIPWRIGHT_SKIPPED_SUITE:?ctest gives the status of a skipped suite}"
