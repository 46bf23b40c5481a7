#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what the desktop gets: the program,
# a valid desktop entry, the icon in the hicolor theme at each size, and the file type for
# track designs, which shared-mime-info must match without regard to case.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
# DESTDIR keeps the install from refreshing the system's caches.
DESTDIR="$prefix" cmake --install "$build" --prefix /usr >/dev/null
root="$prefix/usr"
share="$root/share"
fail() { echo "install_test: $*" >&2; exit 1; }

[ -x "$root/bin/flipwright" ] || fail "no bin/flipwright"
desktop="$share/applications/flipwright.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=flipwright %f' "$desktop" || fail "desktop entry does not open the file it is given"
grep -qx 'Icon=flipwright' "$desktop" || fail "desktop entry names another icon"
grep -q '^MimeType=.*application/x-rct-track-design;' "$desktop" || fail "no file type in entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop entry not valid"
fi

for size in 16 24 32 48 64 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/flipwright.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # The PNG header holds the width and height, big-endian, at bytes 16 to 23.
  dims="$(od -An -tu1 -j16 -N8 "$png" | xargs)"
  be="$((size >> 24 & 255)) $((size >> 16 & 255)) $((size >> 8 & 255)) $((size & 255))"
  [ "$dims" = "$be $be" ] || fail "${size}x${size} icon is $dims"
done

xml="$share/mime/packages/flipwright.xml"
[ -f "$xml" ] || fail "no mime package"
command -v update-mime-database >/dev/null || fail "update-mime-database missing"
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database failed"
globs="$share/mime/globs2"
# A case-sensitive glob would carry the flag ":cs"; ours must not.
for ext in td4 td6; do
  grep -q "^[0-9]*:application/x-rct-track-design:\\*\\.$ext\$" "$globs" ||
    fail "no case-insensitive *.$ext glob in $(cat "$globs")"
done
echo "install_test: ok"
