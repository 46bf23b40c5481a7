#!/usr/bin/env bash
# The release packages, made by the README's two commands, and checked as a player gets
# them: the Windows zip holds exactly its four files, its programs need nothing beside them
# and run from a folder holding nothing else; the Debian package passes lintian, installs
# with apt-get into a fresh Debian 12 root made by mmdebstrap, works there, and is removed
# again without a trace.
#
# The throw-away root comes from the Debian mirrors this machine's apt uses. Needs the
# release and wine package lists (scripts/deps.sh); builds what it checks.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
started=$SECONDS

# shellcheck source=../release-checks.sh
. scripts/release-checks.sh
fail() { release_fail "$@"; }
version=$(release_version)
zip=$(preset_build_dir windows-x86)/Flipwright-$version-win32.zip
deb=$flipwright_build/flipwright_${version}_amd64.deb

work=$(mktemp -d /tmp/flipwright-packages.XXXXXX)
target=$work/debian
cleanup() {
  # Never into a file system mounted below: the root's mounts are gone by now, but if one
  # were left, it would be the machine's own /dev or /proc.
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

rm -f "$zip" "$deb"
cmake --workflow --preset release-win32
cmake --workflow --preset release-deb
[ -f "$zip" ] || fail "the Windows workflow made no $(basename "$zip")"
[ -f "$deb" ] || fail "the Debian workflow made no $(basename "$deb")"
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes"
unzip -l "$zip"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

# A design made by the CLI built beside the package.
designs=$work/designs
make_wild_mouse "$designs"
### The Windows zip

listed=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$kZipFiles" ] ||
  fail "the zip holds $listed"
unpacked=$work/Flipwright
mkdir "$unpacked"
unzip -q "$zip" -d "$unpacked"
scripts/check-xp-imports.sh "$unpacked/flipwright.exe" "$unpacked/flipwright-cli.exe"
for text in README.txt LICENSE.txt; do
  # Notepad before Windows 10 shows a file without CR as one long line.
  [ "$(grep -c $'\r$' "$unpacked/$text")" = "$(wc -l <"$unpacked/$text")" ] ||
    fail "$text has lines without Windows line ends"
done
grep -q "^Flipwright $version"$'\r$' "$unpacked/README.txt" || fail "README.txt names no $version"
cmp -s <(tr -d '\r' <"$unpacked/LICENSE.txt") LICENSE || fail "LICENSE.txt is not the licence"

# Run from a folder holding nothing but what the zip held. Where the kernel runs no 32-bit
# programs (so neither 32-bit Wine), the shipped ones cannot run here: their 64-bit twins,
# built from the same sources by the Windows stage, stand in for them from such a folder.
if runs_32bit_programs; then
  loader=/usr/lib/wine/wine
  run_dir=$unpacked
else
  loader=/usr/lib/wine/wine64
  echo "note: this kernel cannot run 32-bit programs; here their 64-bit twins run in the" \
    "zip's programs' place, and stage 70 runs the zip's own in a virtual machine"
  configure_preset windows-x64
  cmake --build --preset windows-x64 --target flipwright flipwright-cli
  run_dir=$work/Flipwright-x64
  mkdir "$run_dir"
  twin=$(preset_build_dir windows-x64)/bin
  cp "$twin/flipwright.exe" "$twin/flipwright-cli.exe" \
    "$unpacked/README.txt" "$unpacked/LICENSE.txt" "$run_dir/"
fi
check_zip_programs "$loader" "$run_dir" "$designs/Wild Mouse.TD4" "$version"

### The Debian package

status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
echo "lintian:"
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
[ "$status" = 0 ] || fail "lintian finds errors in the package"

mapfile -t mirrors < <(scripts/debian-mirrors.sh)
[ ${#mirrors[@]} -gt 0 ] || fail "no Debian mirror in this machine's apt sources"
# mmdebstrap rather than debootstrap: it fetches with apt, several files at once, and so
# takes half the time.
bootstrap_started=$SECONDS
mmdebstrap --variant=minbase bookworm "$target" "${mirrors[@]}" >"$work/bootstrap.log" 2>&1 ||
  { tail -20 "$work/bootstrap.log" >&2; fail "mmdebstrap could not make a Debian 12 root"; }
echo "a fresh Debian 12 root in $((SECONDS - bootstrap_started)) s"
cp /etc/resolv.conf "$target/etc/resolv.conf"
# Each command in the root gets its /proc and /dev in a mount namespace of its own, so that
# the mounts end with it, whatever happens to this script.
in_root() {
  unshare --mount --propagation private /bin/sh -c '
    target=$1
    shift
    mount -t proc proc "$target/proc" && mount --rbind /dev "$target/dev" &&
      exec chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"' sh "$target" "$@"
}
mkdir "$target/tmp/packages"
cp "$deb" "$designs/Wild Mouse.TD4" "$target/tmp/packages/"
before=$(cd "$target" && find . -xdev | LC_ALL=C sort)
packages_before=$(in_root dpkg-query -W | wc -l)
in_root apt-get update -qq
# Recommends left out: what the package needs must come from its Depends alone.
in_root sh -c 'cd /tmp/packages && apt-get install -y -qq --no-install-recommends \
  ./flipwright_*.deb' >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get could not install the package"; }
echo "installed with $(($(in_root dpkg-query -W | wc -l) - packages_before - 1)) packages it needs"

# Installed: the programs find every library, the CLI reads a design, the window starts,
# and the desktop sees the menu entry, the icon and the file type.
missing=$(in_root ldd /usr/bin/flipwright /usr/bin/flipwright-cli | grep 'not found' || true)
[ -z "$missing" ] || fail "the installed programs miss libraries: $missing"
[ "$(in_root flipwright-cli --version)" = "flipwright-cli $version" ] ||
  fail "the installed flipwright-cli --version is not $version"
check_info "$(in_root flipwright-cli info --json "/tmp/packages/Wild Mouse.TD4")" \
  "the installed flipwright-cli"
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 5 flipwright >"$work/window.log" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$work/window.log" >&2; fail "the installed window ended ($status)"; }
desktop-file-validate "$target/usr/share/applications/flipwright.desktop"
[ -f "$target/usr/share/mime/application/x-rct-track-design.xml" ] ||
  fail "the MIME database does not know the track design type"
files=$(in_root dpkg-query -L flipwright)

in_root apt-get purge -y -qq flipwright >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log" >&2; fail "apt-get could not remove the package"; }
in_root dpkg-query -W -f='${db:Status-Status}\n' flipwright 2>/dev/null | grep -qx installed &&
  fail "the package is still installed"
for path in $files; do
  if [ -f "$target$path" ] || [ -L "$target$path" ]; then fail "purged, $path is left"; fi
done
[ ! -e "$target/usr/share/mime/application/x-rct-track-design.xml" ] ||
  fail "the MIME database still knows the track design type"
# Everything the package brought is gone: what is new since before the install belongs
# to the packages it pulled in, none of it named for Flipwright.
after=$(cd "$target" && find . -xdev | LC_ALL=C sort)
left=$(comm -13 <(echo "$before") <(echo "$after") | grep -i flipwright || true)
[ -z "$left" ] || fail "purged, these are left: $left"

echo "Packages stage passed in $((SECONDS - started)) s: $(basename "$zip")" \
  "($(stat -c %s "$zip") bytes), $(basename "$deb") ($(stat -c %s "$deb") bytes)"
