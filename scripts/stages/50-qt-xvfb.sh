#!/usr/bin/env bash
# CI stage: the Linux window on a real X server. Under xvfb-run with a window manager,
# starts build/bin/flipwright, checks its windows' titles and sizes, does a whole job in it
# with the keyboard, and leaves screenshots in build/screenshots/. Configures and builds
# what it runs itself. Needs the base, qt and qt-xvfb package lists (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# shellcheck source=../stage-common.sh
. scripts/stage-common.sh
build=$flipwright_build
configure_preset default
cmake --build "$build" --target flipwright flipwright-cli flipwright-xshot >/dev/null
rm -rf "$build/screenshots"
# Installed as a player installs it, so that the walk can open a design through the entry.
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
DESTDIR="$staging" cmake --install "$build" --prefix /usr >/dev/null
timeout 240 xvfb-run -a -s "-screen 0 1024x768x24" \
  env QT_QPA_PLATFORM=xcb bash tests/gui/qt/x11_session.sh "$(realpath "$build/bin")" \
  "$(realpath -m "$build/screenshots")" "$staging/usr/share/applications/flipwright.desktop" \
  "$staging/usr/bin"
ls "$build/screenshots"
# And on screens that Qt scales by 1.5 and by 2: the same walk and the same screenshots.
for scale in 1.5 2; do
  timeout 240 xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" bash tests/gui/qt/x11_session.sh \
    "$(realpath "$build/bin")" "$(realpath -m "$build/screenshots/scale-$scale")"
  ls "$build/screenshots/scale-$scale"
done
