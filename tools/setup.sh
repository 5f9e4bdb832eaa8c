#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages that are not yet installed;
# with "web", also those of tools/debian-packages-web (the web build and its browser test);
# with "only PACKAGE...", just those of the named packages that the lists hold and that are
# missing (tools/web.sh --serve: what building and serving the page needs).
#
# A package counts as installed when dpkg has it installed, also while its triggers are still
# to run (triggers-pending, triggers-awaited). While another package manager holds dpkg's or
# apt's lock (an apt in another terminal, the system's own updates), it waits, says so, and
# gives up after ORB_SETUP_LOCK_WAIT seconds (600 unless given); apt is handed what is left of
# that wait for any lock taken after it looked. ORB_SETUP_LOCKS names other lock files to wait
# for, one after the other (the test of this script holds one of its own).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/debian-packages")
only=()
case "${1:-}" in
  "") ;;
  web) lists+=("$here/debian-packages-web") ;;
  only) shift; lists+=("$here/debian-packages-web"); only=("$@") ;;
  *) echo "usage: tools/setup.sh [web | only PACKAGE...]" >&2; exit 2 ;;
esac

# Whether the package is installed: the third word of dpkg's status ("install ok installed").
installed() {
  local status
  status=$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) || return 1
  case "${status##* }" in
    installed | triggers-pending | triggers-awaited) return 0 ;;
    *) return 1 ;;
  esac
}

missing=()
while read -r p command _; do
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qx -- "$p"; then continue; fi
  [ -n "$command" ] && command -v "$command" >/dev/null && continue
  installed "$p" || missing+=("$p")
done < <(cat "${lists[@]}" | grep -v '^[[:space:]]*#' | grep -v '^[[:space:]]*$')
[ ${#missing[@]} -eq 0 ] && exit 0

# The process that holds a lock of any kind (flock, POSIX, open file description) on the file,
# from the kernel's list of locks (/proc/locks: "1: POSIX ADVISORY WRITE PID MAJ:MIN:INODE ...",
# the device's numbers in hex; a line with "->" is a process waiting, not one holding); nothing
# when none does or the file is not there.
lock_holder() {
  local dev inode
  dev=$(stat -L -c %d "$1" 2>/dev/null) || return 0
  inode=$(stat -L -c %i "$1")
  local key
  key=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$inode")
  awk -v key="$key" '$2 != "->" && $6 == key { print $5; exit }' /proc/locks 2>/dev/null || true
}

wait_bound=${ORB_SETUP_LOCK_WAIT:-600}
case "$wait_bound" in
  '' | *[!0-9]*) echo "tools/setup.sh: ORB_SETUP_LOCK_WAIT must be a whole number of seconds, not '$wait_bound'" >&2; exit 2 ;;
esac
read -r -a locks <<< "${ORB_SETUP_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock}"
start=$SECONDS
for lock in "${locks[@]}"; do
  holder=$(lock_holder "$lock")
  [ -z "$holder" ] && continue
  name=$(cat "/proc/$holder/comm" 2>/dev/null || echo unknown)
  echo "tools/setup.sh: $lock is held by process $holder ($name), another package manager;" \
    "waiting for it, at most $((wait_bound - (SECONDS - start))) s more"
  while [ -n "$holder" ]; do
    if [ $((SECONDS - start)) -ge "$wait_bound" ]; then
      echo "tools/setup.sh: $lock is still held by process $holder after ${wait_bound} s;" \
        "run tools/setup.sh again once it has finished (ORB_SETUP_LOCK_WAIT sets the wait)" >&2
      exit 1
    fi
    sleep 0.5
    holder=$(lock_holder "$lock")
  done
  echo "tools/setup.sh: $lock is free after $((SECONDS - start)) s; going on"
done
left=$((wait_bound - (SECONDS - start)))
[ "$left" -gt 0 ] || left=1

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get -o "DPkg::Lock::Timeout=$left" update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$left" install -y "${missing[@]}"
