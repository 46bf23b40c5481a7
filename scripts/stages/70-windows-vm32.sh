#!/usr/bin/env bash
# The shipped 32-bit Windows programs, run where this machine's kernel cannot run 32-bit
# code: in a small Debian virtual machine with 32-bit Wine (scripts/vm32/), emulated by
# qemu. In it run every suite of the 32-bit build, the walk through the real flipwright.exe
# with its real Open and Save dialogs and its error box (its saved files held against
# flipwright-cli.exe mirror's), and the release zip's two programs from a folder that holds
# only the zip's contents. The screenshots come back into
# screenshots-vm32/ of the windows-x86 build folder.
#
# Where the kernel runs 32-bit code, stage 40 and stage 60 run these programs themselves,
# and this stage has nothing to add.
#
# Needs the wine, qt, release and vm32 package lists (scripts/deps.sh); builds what it runs.
# The machine is kept in build-vm32/ and made again only when scripts/vm32/ changes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
started=$SECONDS
root=$PWD

# shellcheck source=../stage-common.sh
. scripts/stage-common.sh
if runs_32bit_programs; then
  echo "this kernel runs 32-bit programs: stages 40 and 60 ran the 32-bit programs themselves"
  exit 0
fi

# shellcheck source=../release-checks.sh
. scripts/release-checks.sh
version=$(release_version)
shipped=$(preset_build_dir windows-x86)

# What the machine runs: every suite of the shipped build, the native screenshot tool, the
# zip as the release workflow makes it, and a design for the zip's CLI to read.
configure_preset windows-x86
cmake --build --preset windows-x86
scripts/check-xp-imports.sh "$shipped/bin/flipwright.exe" "$shipped/bin/flipwright-cli.exe"
configure_preset default
cmake --build "$flipwright_build" --target flipwright-xshot flipwright-cli >/dev/null
cmake --workflow --preset release-win32 >/dev/null
zip=$shipped/Flipwright-$version-win32.zip
[ -f "$zip" ] || { echo "vm32 stage: the release workflow made no $zip" >&2; exit 1; }
vm=$root/build-vm32
rm -rf "$vm/zip"
mkdir -p "$vm/zip/Flipwright"
unzip -q "$zip" -d "$vm/zip/Flipwright"
make_wild_mouse "$vm/zip/designs"
echo "vm32 stage: built in $((SECONDS - started)) s"

machine_started=$SECONDS
scripts/vm32/vm.sh build "$vm"
machine_seconds=$((SECONDS - machine_started))

shots=$shipped/screenshots-vm32
cat >"$vm/job.sh" <<EOF
set -euo pipefail
cd $(printf %q "$root")
# The loader that runs the programs is a 32-bit one: byte 5 of an ELF file is its class.
[ "\$(od -An -tu1 -j4 -N1 /usr/lib/wine/wine | tr -d ' ')" = 1 ] ||
  { echo "vm32 job: /usr/lib/wine/wine is not a 32-bit program" >&2; exit 1; }
echo "vm32 job: \$(uname -m) kernel \$(uname -r), \$(/usr/lib/wine/wine --version), 32-bit loader"
# Emulated, a program runs 14 to 22 times slower than on this machine, and slower still
# when the machine is busy: the limits are for a program that hangs, not a slow one.
export walk_steps=1200 FLIPWRIGHT_WAIT_SCALE=10
# One wineboot for the job's two prefixes, each a copy of it: emulated, it takes minutes.
. scripts/release-checks.sh
template_started=\$SECONDS
mkdir /tmp/flipwright-wine-template
WINEPREFIX=/tmp/flipwright-wine-template WINEDEBUG=-all make_wine_prefix /usr/lib/wine/wine ||
  { echo "vm32 job: no prefix to copy" >&2; exit 1; }
export FLIPWRIGHT_WINE_TEMPLATE=/tmp/flipwright-wine-template
echo "vm32 job: a fresh prefix in \$((SECONDS - template_started)) s"
FLIPWRIGHT_TEST_TIMEOUT=900 FLIPWRIGHT_WALK_SECONDS=900 bash tests/gui/win32/wine_run.sh windows-x86 /usr/lib/wine/wine \
  $(printf %q "$shots")
zip_started=\$SECONDS
check_zip_programs /usr/lib/wine/wine $(printf %q "$vm/zip/Flipwright") \
  $(printf %q "$vm/zip/designs/Wild Mouse.TD4") $(printf %q "$version") \
  $flipwright_build/bin/flipwright-xshot $(printf %q "$shots/zip-window.png")
echo "vm32 job: the zip's programs passed in \$((SECONDS - zip_started)) s"
EOF
run_started=$SECONDS
# The windows' suite and the walk run at three scales: half an hour at most, emulated.
scripts/vm32/vm.sh run "$vm" "$root" "$vm/job.sh" 2700 || {
  echo "vm32 stage: the job in the virtual machine failed (console: $vm/run/console.log)" >&2
  exit 1
}
[ -f "$shots/zip-window.png" ] || { echo "vm32 stage: no screenshots came back" >&2; exit 1; }
echo "vm32 stage: screenshots in $shots: $(ls "$shots" | wc -l) files"
echo "Windows 32-bit stage passed in $((SECONDS - started)) s: machine $machine_seconds s," \
  "run in it $((SECONDS - run_started)) s"
