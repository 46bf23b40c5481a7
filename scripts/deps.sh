#!/usr/bin/env bash
# Installs the Debian packages that the named lists in scripts/packages/ ask for, and only
# those not yet installed. Uses sudo when not run as root. A line "command:NAME PACKAGE"
# asks for PACKAGE only where no command NAME is found (a tool that another install of
# its parent brings along, such as npm with a Node.js from outside Debian).
#   scripts/deps.sh base qt ...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

wanted=()
arches=()
for list in "$@"; do
  file="$here/packages/$list.txt"
  [ -f "$file" ] || { echo "deps.sh: no package list $list" >&2; exit 2; }
  while read -r line; do
    line="${line%%#*}"; line="$(echo "$line" | xargs)"
    [ -n "$line" ] || continue
    case "$line" in
      arch:*) arches+=("${line#arch:}") ;;
      command:*)
        read -r name pkg <<<"${line#command:}"
        command -v "$name" >/dev/null || wanted+=("$pkg")
        ;;
      *) wanted+=("$line") ;;
    esac
  done < "$file"
done

for arch in "${arches[@]+"${arches[@]}"}"; do
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    $sudo dpkg --add-architecture "$arch"
  fi
done

missing=()
for pkg in "${wanted[@]+"${wanted[@]}"}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
