#!/usr/bin/env bash
# The window host's CPU while the program waits for the mouse: orb in a window on a private
# Xvfb display, left alone for SECONDS (20 unless given) after it has drawn its first picture;
# the CPU time it used meanwhile, from /proc.
#
#   bench/idle_cpu.sh [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
orb="$top/build/orb"
[ -x "$orb" ] || { echo "bench/idle_cpu.sh: build first (tools/build.sh release)" >&2; exit 2; }
display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" "$orb" 66 "1993 5 10 21 30" >/dev/null 2>&1 &
orb_pid=$!
sleep 3  # the first picture drawn, the program waiting
ticks() { awk '{ print $14 + $15 }' "/proc/$orb_pid/stat"; }  # user + system, clock ticks
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill "$orb_pid"
wait "$orb_pid" 2>/dev/null || true
awk -v t=$((after - before)) -v s="$seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN {
  printf "idle: %d clock ticks (1/%d s) in %d s: %.2f%% of one core\n", t, hz, s, t * 100 / (hz * s) }'
