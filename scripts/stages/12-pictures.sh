#!/usr/bin/env bash
# CI stage: the committed .xpm files in src/pictures/ are exactly what
# tools/make_pictures.py draws, so nobody keeps a second, hand-edited copy. Builds nothing;
# needs the pictures package list (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
timeout 300 python3 tools/make_pictures.py --out "$out"
status=0
for generated in "$out"/*.xpm; do
  committed="src/pictures/$(basename "$generated")"
  if ! cmp -s "$generated" "$committed"; then
    echo "$committed differs from what tools/make_pictures.py draws; rerun it and commit both." >&2
    status=1
  fi
done
for committed in src/pictures/*.xpm; do
  if [ ! -e "$out/$(basename "$committed")" ]; then
    echo "$committed is not drawn by tools/make_pictures.py." >&2
    status=1
  fi
done
exit "$status"
