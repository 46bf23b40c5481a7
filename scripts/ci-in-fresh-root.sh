#!/usr/bin/env bash
# Runs CI as a new machine runs it: in a fresh minimal Debian 12 root (mmdebstrap,
# --variant=minbase, from this machine's apt sources), on a fresh clone of this checkout's
# HEAD with ../shared beside it, with no variable of this shell (env -i: no locale, as in a
# container), as root: CI=true bash .ci/run. Every stage runs, the virtual machine's
# among them. Run as root; takes as long as CI, plus a few minutes to make the root.
#   scripts/ci-in-fresh-root.sh [ROOT_DIR]     (default: a new folder under /var/tmp)
# The root is kept afterwards for a look at what the run left; remove it with
#   rm -rf --one-file-system ROOT_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_tree=$(cd "$here/.." && pwd)
[ "$(id -u)" = 0 ] || { echo "ci-in-fresh-root.sh: run as root (it makes and enters a root)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || "$here/deps.sh" release
target=${1:-$(mktemp -d /var/tmp/flipwright-fresh-root.XXXXXX)}
mapfile -t mirrors < <("$here/debian-mirrors.sh")
[ ${#mirrors[@]} -gt 0 ] || { echo "ci-in-fresh-root.sh: no Debian mirror in this machine's apt sources" >&2; exit 1; }

started=$SECONDS
if [ ! -x "$target/usr/bin/apt-get" ]; then
  rmdir "$target" 2>/dev/null || true
  # git, to clone; ca-certificates, for sources this machine reaches over https.
  mmdebstrap --variant=minbase --include=git,ca-certificates bookworm "$target" "${mirrors[@]}"
fi
rm -rf "$target/work"
mkdir -p "$target/work"
git clone -q "$source_tree" "$target/work/main"
cp -a "$source_tree/../shared" "$target/work/shared"
cp /etc/resolv.conf "$target/etc/resolv.conf"
# The machine's way out to the package registries: where npm is told of a certificate
# authority of this network's own, the root is told of it too, or npm ci refuses the chain.
if [ -f /etc/npmrc ]; then
  cp /etc/npmrc "$target/etc/npmrc"
  cafile=$(sed -n 's/^cafile=//p' /etc/npmrc)
  if [ -n "$cafile" ] && [ -f "$cafile" ]; then
    mkdir -p "$target$(dirname "$cafile")"
    cp "$cafile" "$target$cafile"
  fi
  # A later install that rebuilds the bundle takes the local authorities from here.
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$target/usr/local/share/ca-certificates"
    cp -a /usr/local/share/ca-certificates/. "$target/usr/local/share/ca-certificates/"
  fi
fi
echo "fresh root ready in $((SECONDS - started)) s: $target"

# The run's mounts live in a namespace of their own, and end with it.
status=0
unshare --mount --propagation private /bin/sh -c '
  target=$1
  # The root a mount of its own, as a container'"'"'s is: the stages make mount namespaces
  # of their own, which needs a root whose propagation can be changed.
  mount --bind "$target" "$target"
  mount -t proc proc "$target/proc"
  mount --rbind /sys "$target/sys"
  mount --rbind /dev "$target/dev"
  mount -t tmpfs tmpfs "$target/tmp"
  exec chroot "$target" /usr/bin/env -i HOME=/root \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true \
    /bin/bash -c "cd /work/main && bash .ci/run"' sh "$target" || status=$?
echo "CI in the fresh root ended with status $status after $((SECONDS - started)) s (root: $target)"
exit "$status"
