#!/usr/bin/env bash
# A small Debian 12 virtual machine with 32-bit Wine, for running the shipped 32-bit Windows
# programs where this machine's kernel cannot run 32-bit code. qemu emulates the whole
# machine in software (no KVM is needed); the guest's stock Debian kernel runs 32-bit code.
#
#   scripts/vm32/vm.sh build DIR
#       Makes the machine in DIR: a Debian root from this machine's apt sources, its kernel
#       and a small initramfs, and a disk image. What DIR already holds is kept when it was
#       made by the same recipe (this folder's scripts and package list).
#   scripts/vm32/vm.sh run DIR SHARE JOB SECONDS
#       Boots the machine, mounts the folder SHARE at the same path inside it, runs the bash
#       script JOB there as root in SHARE, and powers off; at most SECONDS in all. Exits with
#       JOB's status; 124 when the time ran out; 125 when the guest gave no status.
#       The guest's console goes to DIR/run/console.log, JOB's output to standard output too.
#       The disk is used as a snapshot: nothing but what JOB writes under SHARE outlives it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
say() { echo "vm32: $*" >&2; }
fail() {
  say "$*"
  exit 1
}

suite=bookworm
recipe_hash() {
  cat "$here/vm.sh" "$here/guest-init.sh" "$here/guest-packages.txt" | sha256sum | cut -d' ' -f1
}

# The guest's packages, one list for both architectures: "name" or "name:i386".
guest_packages() {
  local line
  while read -r line; do
    line="${line%%#*}"
    line="$(echo "$line" | xargs)"
    [ -n "$line" ] && echo "$line"
  done <"$here/guest-packages.txt"
}

build() {
  local dir=$1 root kernel_version started=$SECONDS
  mkdir -p "$dir"
  dir=$(realpath "$dir")
  if [ -f "$dir/root.img" ] && [ -f "$dir/vmlinuz" ] && [ -f "$dir/initrd.img" ] &&
    [ "$(cat "$dir/recipe" 2>/dev/null)" = "$(recipe_hash)" ]; then
    say "the machine in $dir is up to date"
    return 0
  fi
  rm -f "$dir/recipe" "$dir/root.img" "$dir/vmlinuz" "$dir/initrd.img"
  root=$dir/root
  rm -rf --one-file-system "$root"
  local mirrors include
  mapfile -t mirrors < <("$here/../debian-mirrors.sh")
  [ ${#mirrors[@]} -gt 0 ] || fail "no Debian mirror in this machine's apt sources"
  include=$(guest_packages | paste -sd, -)
  say "making the guest's Debian root in $root"
  # No recommends: every package the guest needs is in the list, which keeps the image (and
  # its making) small. No manuals, no translations. The kernel's package makes an initramfs
  # as it installs: of the modules listed alone, which takes seconds where all of them take
  # minutes.
  mmdebstrap --variant=minbase --architectures=amd64,i386 \
    --aptopt='Apt::Install-Recommends "false"' \
    --essential-hook='mkdir -p "$1/etc/initramfs-tools/conf.d" && echo MODULES=list >"$1/etc/initramfs-tools/conf.d/vm32"' \
    --dpkgopt='path-exclude=/usr/share/man/*' \
    --dpkgopt='path-exclude=/usr/share/doc/*' \
    --dpkgopt='path-exclude=/usr/share/locale/*' \
    --include="$include" \
    "$suite" "$root" "${mirrors[@]}" >"$dir/mmdebstrap.log" 2>&1 ||
    {
      tail -30 "$dir/mmdebstrap.log" >&2
      fail "mmdebstrap could not make the guest's root (log: $dir/mmdebstrap.log)"
    }
  say "root made in $((SECONDS - started)) s"

  kernel_version=$(ls "$root/lib/modules" | head -1)
  [ -n "$kernel_version" ] || fail "the guest's root holds no kernel"
  # The initramfs only has to find an ext4 disk on virtio; the full one would take minutes
  # to make and seconds to unpack at every boot.
  printf '%s\n' virtio_pci virtio_blk crc32c_generic ext4 >"$root/etc/initramfs-tools/modules"
  chroot "$root" update-initramfs -u -k "$kernel_version" >"$dir/initramfs.log" 2>&1 ||
    {
      cat "$dir/initramfs.log" >&2
      fail "could not make the guest's initramfs"
    }
  install -m 0755 "$here/guest-init.sh" "$root/sbin/flipwright-vm-init"
  echo vm32 >"$root/etc/hostname"
  printf '127.0.0.1 localhost vm32\n' >"$root/etc/hosts"
  cp "$root"/boot/vmlinuz-* "$dir/vmlinuz"
  cp "$root"/boot/initrd.img-* "$dir/initrd.img"
  # The disk: the root as it is, with room for what the job writes outside its share.
  truncate -s 8G "$dir/root.img.new"
  mke2fs -q -t ext4 -L vm32 -E root_owner=0:0 -d "$root" "$dir/root.img.new" ||
    fail "could not make the guest's disk image"
  mv "$dir/root.img.new" "$dir/root.img"
  rm -rf --one-file-system "$root"
  recipe_hash >"$dir/recipe"
  say "machine made in $((SECONDS - started)) s: $(du -h --apparent-size "$dir/root.img" | cut -f1) image, $(du -h "$dir/root.img" | cut -f1) used"
}

run() {
  local dir share job seconds ctl console
  dir=$(realpath "$1")
  share=$(realpath -e "$2") || fail "no folder $2"
  job=$(realpath -e "$3") || fail "no job $3"
  seconds=$4
  [ -d "$share" ] || fail "not a folder: $share"
  for f in root.img vmlinuz initrd.img; do
    [ -f "$dir/$f" ] || fail "no $dir/$f: make the machine first (vm.sh build $dir)"
  done
  # Mounted over one of the guest's own folders, the share would hide its system.
  case "$share" in
  / | /bin* | /sbin* | /lib* | /usr | /usr/* | /etc | /etc/* | /proc* | /sys* | /dev* | /boot* | \
    /run | /run/* | /mnt | /mnt/* | /tmp | /root | /var | /var/lib | /var/lib/* | *$'\n'*)
    fail "the share $share would hide a folder of the guest's system; use another folder"
    ;;
  esac
  ctl=$dir/run
  rm -rf "$ctl"
  mkdir -p "$ctl" "$dir/tmp"
  printf '%s\n' "$share" >"$ctl/share"
  cp "$job" "$ctl/job.sh"
  console=$ctl/console.log
  : >"$console"
  : >"$ctl/output.log"

  local args=(
    -nodefaults -no-user-config -machine pc -accel tcg,thread=multi
    # qemu 7.2's emulation of SMAP faults the return into 32-bit code that Wine makes, and the
    # guest kernel then kills the program; five-level paging is not needed.
    -cpu max,-smap,-la57
    -smp 2 -m 4096 -display none -no-reboot
    -kernel "$dir/vmlinuz" -initrd "$dir/initrd.img"
    -append "console=ttyS0 root=/dev/vda rw init=/sbin/flipwright-vm-init panic=-1 quiet loglevel=3 tsc=reliable"
    -drive "file=$dir/root.img,if=virtio,format=raw,cache=unsafe,snapshot=on"
    -device virtio-rng-pci
    -virtfs "local,path=$ctl,mount_tag=ctl,security_model=passthrough,id=ctl"
    -virtfs "local,path=$share,mount_tag=share,security_model=passthrough,id=share"
    -serial "file:$console"
  )
  local started=$SECONDS status=0 qemu follower watcher
  # The snapshot's changes go to a file of qemu's own, in TMPDIR.
  TMPDIR=$dir/tmp timeout --kill-after=20 "$seconds" qemu-system-x86_64 "${args[@]}" </dev/null &
  qemu=$!
  # The console carries the job's output as it goes; the kernel, told to be quiet, adds little.
  tail -n +1 -f "$console" &
  follower=$!
  # A guest that cannot mount its root or panics would otherwise sit until the time is up.
  (
    while sleep 2; do
      if grep -q -e "Kernel panic" -e "can't access tty" -e "flipwright-vm-init: FATAL" "$console"; then
        say "the guest failed to start; its console:"
        tail -40 "$console" >&2
        kill "$qemu" 2>/dev/null
        break
      fi
    done
  ) &
  watcher=$!
  wait "$qemu" || status=$?
  kill "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  sleep 0.5
  kill "$follower" 2>/dev/null || true
  wait "$follower" 2>/dev/null || true
  if [ -f "$ctl/rc" ]; then
    status=$(cat "$ctl/rc")
  elif [ "$status" = 124 ] || [ "$status" = 137 ]; then
    say "the guest did not finish in $seconds s; the end of its console:"
    tail -20 "$console" >&2
    status=124
  else
    say "the guest ended (qemu status $status) without its job's status; the end of its console:"
    tail -20 "$console" >&2
    status=125
  fi
  echo >&2
  say "job status $status after $((SECONDS - started)) s in the machine ($(sed -n 's/^booted //p' "$ctl/times" 2>/dev/null || echo '?') s to boot)"
  return "$status"
}

case "${1:-}" in
build)
  [ $# = 2 ] || fail "usage: vm.sh build DIR"
  build "$2"
  ;;
run)
  [ $# = 5 ] || fail "usage: vm.sh run DIR SHARE JOB SECONDS"
  run "$2" "$3" "$4" "$5"
  ;;
*) fail "usage: vm.sh build DIR | vm.sh run DIR SHARE JOB SECONDS" ;;
esac
