#!/usr/bin/env bash
# tools/setup.sh against a dpkg and an apt of the test's own (commands on PATH that answer for
# the packages and note what they are asked), with a lock file of the test's own held by flock
# as another package manager would hold dpkg's: a package whose triggers are still to run counts
# as installed, the set-up waits for a held lock and says so, goes on once it is free, and gives
# up at its bound without running apt.
#   setup_test.sh SOURCE_DIR
set -euo pipefail
top=$1
work=$(mktemp -d)
holder=""
cleanup() {
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "setup_test: $*" >&2; exit 1; }

# Waits at most 30 s for the command to succeed.
wait_for() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
# dpkg-query -W -f='${Status}' PACKAGE, as dpkg answers for these states
for p; do :; done
case "$p" in
  cmake) printf 'install ok triggers-pending' ;;
  clang) printf 'install ok triggers-awaited' ;;
  unifont) printf 'hold ok installed' ;;
  xdotool) printf 'deinstall ok config-files' ;;
  lintian) printf 'install ok half-configured' ;;
  gnuplot-nox) echo "dpkg-query: no packages found matching $p" >&2; exit 1 ;;
  *) printf 'install ok installed' ;;
esac
FAKE
cat > "$work/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $*" >> "$APT_LOG"
FAKE
printf '#!/bin/sh\nexec "$@"\n' > "$work/bin/sudo"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" APT_LOG="$work/apt.log"
lock="$work/lock-frontend"
: > "$lock"
export ORB_SETUP_LOCKS="$lock"

want_apt="apt-get -o DPkg::Lock::Timeout=LEFT update
apt-get -o DPkg::Lock::Timeout=LEFT install -y xdotool gnuplot-nox lintian"
apt_calls() { sed 's/Timeout=[0-9]*/Timeout=LEFT/' "$APT_LOG"; }

# No lock held: straight on to apt, for the three packages that are not installed.
out=$("$top/tools/setup.sh" 2>&1) || fail "status $? without a lock held: $out"
[ "$out" = "installing: xdotool gnuplot-nox lintian" ] || fail "without a lock held it said: $out"
[ "$(apt_calls)" = "$want_apt" ] || fail "apt was asked: $(cat "$APT_LOG")"
rm "$APT_LOG"

# The lock held: the set-up waits, says so, and goes on once it is let go.
mkfifo "$work/release"
flock "$lock" sh -c ': > "$0/held"; read go < "$0/release"' "$work" &
holder=$!
wait_for test -e "$work/held" || fail "the lock was never taken"
ORB_SETUP_LOCK_WAIT=120 "$top/tools/setup.sh" > "$work/out" 2>&1 &
setup=$!
waiting() { grep -q "is held by process" "$work/out"; }
wait_for waiting || fail "no word of the held lock: $(cat "$work/out")"
grep -q "^tools/setup.sh: $lock is held by process [0-9]* (flock), another package manager; waiting for it, at most 1[0-9][0-9] s more$" "$work/out" ||
  fail "the wait was told as: $(cat "$work/out")"
[ ! -e "$APT_LOG" ] || fail "apt ran while the lock was held: $(cat "$APT_LOG")"
kill -0 "$setup" 2>/dev/null || fail "the set-up did not wait: $(cat "$work/out")"
echo go > "$work/release"
wait "$holder"
holder=""
status=0
wait "$setup" || status=$?
[ $status -eq 0 ] || fail "status $status after the lock was let go: $(cat "$work/out")"
grep -q "^tools/setup.sh: $lock is free after [0-9]* s; going on$" "$work/out" ||
  fail "the end of the wait was not told: $(cat "$work/out")"
[ "$(apt_calls)" = "$want_apt" ] || fail "after the wait apt was asked: $(cat "$APT_LOG")"
rm "$APT_LOG"

# A lock held beyond the bound: the set-up gives up with a word, and apt never runs.
flock "$lock" sh -c ': > "$0/held2"; read go < "$0/release"' "$work" &
holder=$!
wait_for test -e "$work/held2" || fail "the lock was never taken again"
status=0
ORB_SETUP_LOCK_WAIT=1 "$top/tools/setup.sh" > "$work/out" 2>&1 || status=$?
[ $status -eq 1 ] || fail "status $status at the bound: $(cat "$work/out")"
grep -q "^tools/setup.sh: $lock is still held by process [0-9]* after 1 s; run tools/setup.sh again once it has finished (ORB_SETUP_LOCK_WAIT sets the wait)$" "$work/out" ||
  fail "giving up was told as: $(cat "$work/out")"
[ ! -e "$APT_LOG" ] || fail "apt ran though the lock was held: $(cat "$APT_LOG")"
echo go > "$work/release"
wait "$holder"
holder=""
echo "setup_test: passed"
