#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages that are not yet installed;
# with "web", also those of tools/debian-packages-web (the web build and its browser test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/debian-packages")
[ "${1:-}" = web ] && lists+=("$here/debian-packages-web")
missing=()
while read -r p command _; do
  [ -n "$command" ] && command -v "$command" >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done < <(cat "${lists[@]}" | grep -v '^[[:space:]]*#' | grep -v '^[[:space:]]*$')
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
