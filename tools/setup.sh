#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages that are not yet installed;
# with "web", also those of tools/debian-packages-web (the web build and its browser test);
# with "only PACKAGE...", just those of the named packages that the lists hold and that are
# missing (tools/web.sh --serve: what building and serving the page needs).
# Another install holding the package manager's lock is waited for, up to LOCK_WAIT_SECONDS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
LOCK_WAIT_SECONDS=600
lists=("$here/debian-packages")
only=()
case "${1:-}" in
  "") ;;
  web) lists+=("$here/debian-packages-web") ;;
  only) shift; lists+=("$here/debian-packages-web"); only=("$@") ;;
  *) echo "usage: tools/setup.sh [web | only PACKAGE...]" >&2; exit 2 ;;
esac
missing=()
while read -r p command _; do
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qx -- "$p"; then continue; fi
  [ -n "$command" ] && command -v "$command" >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done < <(cat "${lists[@]}" | grep -v '^[[:space:]]*#' | grep -v '^[[:space:]]*$')
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# apt-get, waiting while another package manager holds its lock (it exits 100 then, naming the
# lock), up to LOCK_WAIT_SECONDS in all; any other failure is a failure.
apt_get() {
  local deadline=$((SECONDS + LOCK_WAIT_SECONDS)) said=0 log
  log=$(mktemp)
  while true; do
    if DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=10 "$@" 2>"$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 0
    fi
    cat "$log" >&2
    if ! grep -q 'Could not get lock\|Unable to lock\|is another process using it' "$log" ||
       [ $SECONDS -ge $deadline ]; then
      rm -f "$log"
      return 1
    fi
    if [ $said -eq 0 ]; then
      echo "tools/setup.sh: another install holds the package manager's lock; waiting for it (up to $LOCK_WAIT_SECONDS s)" >&2
      said=1
    fi
    sleep 5
  done
}
apt_get update
apt_get install -y "${missing[@]}"
