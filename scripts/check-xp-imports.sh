#!/usr/bin/env bash
# Checks that each named Windows program is 32-bit and needs nothing but DLLs that every
# Windows from XP on has: no compiler runtime beside it, no function newer than XP.
#   scripts/check-xp-imports.sh build-windows-x86/bin/flipwright.exe ...
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM.exe..." >&2; exit 2; }

allowed='^(ADVAPI32|COMCTL32|COMDLG32|GDI32|KERNEL32|SHELL32|USER32|msvcrt)\.dll$'
newer_than_xp='^(GetTickCount64|InitializeSRWLock|AcquireSRWLock.*|ReleaseSRWLock.*|InitializeConditionVariable|SleepConditionVariable.*|WakeAllConditionVariable|WakeConditionVariable|InitOnce.*|FlsAlloc|FlsGetValue|FlsSetValue|FlsFree|GetFileInformationByHandleEx|GetFinalPathNameByHandle[AW]|CreateSymbolicLink[AW]|GetSystemTimePreciseAsFileTime|CreateEventEx[AW]|CreateSemaphoreEx[AW]|GetThreadId|TaskDialog.*)$'
for path in "$@"; do
  exe=$(basename "$path")
  dump=$(i686-w64-mingw32-objdump -p "$path")
  grep -q "^architecture: i386" <<<"$(i686-w64-mingw32-objdump -f "$path")" ||
    { echo "$exe is not a 32-bit program" >&2; exit 1; }
  bad=$(grep "DLL Name:" <<<"$dump" | awk '{print $3}' | grep -viE "$allowed" || true)
  [ -z "$bad" ] || { echo "$exe needs DLLs beside it: $bad" >&2; exit 1; }
  imports=$(grep -E '^[[:space:]]+[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+[A-Za-z_]' <<<"$dump" |
    awk '{print $3}')
  late=$(grep -E "$newer_than_xp" <<<"$imports" || true)
  [ -z "$late" ] || { echo "$exe calls functions that Windows XP lacks: $late" >&2; exit 1; }
done
