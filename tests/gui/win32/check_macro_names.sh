#!/usr/bin/env bash
# Fails when an identifier in the Windows front-end, the Windows platform files or their
# tests is a name that the mingw-w64 headers define as a macro for a ...A or ...W function
# (GetOpenFileName, MessageBox, ...). Such a name used as a member, a field or a local is
# silently renamed by the macro, and an initialiser that means the function then names the
# renamed member itself.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../../.."
include=/usr/share/mingw-w64/include
[ -d "$include" ] || { echo "check_macro_names: no $include" >&2; exit 1; }
macros=$(grep -rhoE '^\s*#\s*define\s+[A-Za-z_][A-Za-z0-9_]*\s+(__MINGW_NAME_AW\(\s*[A-Za-z0-9_]+\s*\)|[A-Za-z_][A-Za-z0-9_]*[AW]\b)' \
  "$include" | sed -E 's/^\s*#\s*define\s+([A-Za-z_0-9]+)\s+(__MINGW_NAME_AW\(\s*)?([A-Za-z_0-9]+).*/\1 \3/' |
  awk '$2 == $1 "A" || $2 == $1 "W" || $2 == $1 {print $1}' | sort -u)
[ -n "$macros" ] || { echo "check_macro_names: found no macros in $include" >&2; exit 1; }
sources=(src/gui/win32/*.h src/gui/win32/*.cpp src/platform/*win32* tests/gui/win32/*.h
  tests/gui/win32/*.cpp tests/platform/*win32*)
ours=$(cat "${sources[@]}" | sed -E 's://.*$::' | grep -ohE '\b[A-Za-z_][A-Za-z0-9_]*\b' | sort -u)
clash=$(comm -12 <(echo "$macros") <(echo "$ours") || true)
if [ -n "$clash" ]; then
  echo "check_macro_names: these names are Windows macros; name the member otherwise and call" >&2
  echo "the function by its ...A or ...W name:" >&2
  for name in $clash; do grep -nwH "$name" "${sources[@]}" | sed 's/^/  /' >&2; done
  exit 1
fi
echo "check_macro_names: no Windows macro names among $(wc -w <<<"$ours") identifiers"
