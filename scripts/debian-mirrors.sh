#!/usr/bin/env bash
# Prints the Debian package sources this machine's apt already uses, one "deb URI SUITE
# COMPONENT" line each, for the Debian roots the stages make: whatever mirror or proxy the
# machine is set up for is the one they use, and no host is written into the project.
#   scripts/debian-mirrors.sh
set -euo pipefail
lines=$(apt-get indextargets --format 'deb $(REPO_URI) $(RELEASE) $(COMPONENT)' \
  'Created-By: Packages' 2>/dev/null | grep ' bookworm' | LC_ALL=C sort -u || true)
if [ -z "$lines" ]; then
  # No package lists yet on a fresh machine: read them once.
  apt-get update -qq >&2
  lines=$(apt-get indextargets --format 'deb $(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Created-By: Packages' 2>/dev/null | grep ' bookworm' | LC_ALL=C sort -u || true)
fi
[ -n "$lines" ] || {
  echo "debian-mirrors.sh: this machine's apt sources name no Debian 12 (bookworm) archive" >&2
  exit 1
}
echo "$lines"
