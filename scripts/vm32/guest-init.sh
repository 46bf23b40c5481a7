#!/bin/bash
# The guest's first and only process: mounts what a program needs, the control share (the
# job, and where its output and status go) and the work share at its own path, runs the job
# and powers the machine off. A job never waits for a login or a service.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
export HOME=/root USER=root LOGNAME=root TERM=dumb
# Wine makes Windows names into Unix names through the locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
console() { echo "flipwright-vm-init: $*" >/dev/console; }
power_off() {
  sync
  echo o >/proc/sysrq-trigger
  sleep 60
}
fatal() {
  console "FATAL: $*"
  power_off
}
# The initramfs hands over /proc, /sys and /dev already mounted.
mountpoint -q /proc || mount -t proc proc /proc
mountpoint -q /sys || mount -t sysfs sysfs /sys
mountpoint -q /dev || mount -t devtmpfs devtmpfs /dev
echo 1 >/proc/sys/kernel/sysrq
mount -o remount,rw / || fatal "cannot write to the root"
mkdir -p /dev/pts /dev/shm
mount -t devpts -o gid=5,mode=620,ptmxmode=666 devpts /dev/pts
mount -t tmpfs -o mode=1777 tmpfs /dev/shm
mount -t tmpfs -o mode=755 tmpfs /run
mount -t tmpfs -o mode=1777 tmpfs /tmp
ln -sfn /proc/self/fd /dev/fd
busybox ifconfig lo 127.0.0.1 up
modprobe -a 9pnet_virtio 9p virtio_rng
# cache=loose: without it, a read of a file opened non-blocking (as wineserver opens them)
# returns at most one 9p message, and Wine's loader takes the short read for the whole
# section, so a large program runs with pages of zeros.
options=trans=virtio,version=9p2000.L,msize=512000,cache=loose
mkdir -p /mnt/ctl
mount -t 9p -o "$options" ctl /mnt/ctl || fatal "cannot mount the control share"
share=$(cat /mnt/ctl/share)
mkdir -p "$share"
mount -t 9p -o "$options" share "$share" || fatal "cannot mount the share at $share"
printf 'booted %s\n' "$(cut -d' ' -f1 /proc/uptime)" >/mnt/ctl/times
mkdir -p /run/user/0
chmod 700 /run/user/0
export XDG_RUNTIME_DIR=/run/user/0
cd "$share"
set -o pipefail
bash /mnt/ctl/job.sh </dev/null 2>&1 | tee /dev/console >/mnt/ctl/output.log
status=$?
printf 'ended %s\n' "$(cut -d' ' -f1 /proc/uptime)" >>/mnt/ctl/times
kill -TERM -1 2>/dev/null
sleep 1
kill -KILL -1 2>/dev/null
cd /
echo "$status" >/mnt/ctl/rc
sync
umount "$share" /mnt/ctl
power_off
