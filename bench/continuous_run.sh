#!/usr/bin/env bash
# A headless continuous run of FRAMES frames (10000 unless given), timed end to end: the real
# orb executable from start-up to its exit, in planisphere 1 with grid and constellation lines,
# a step of one minute, pinned to one core (CORE, 2 unless given); with "gif" after them, the
# run writes every page into an animated GIF as well (--gif), and its size is told.
#
#   bench/continuous_run.sh [FRAMES [CORE [gif]]]
#
# The script clicks the fast-forward button and lets FRAMES pages pass; the run then ends as
# a closed window would. The time the text screen shows at the end proves the frames ran:
# one minute a frame from 21:30.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-10000}
core=${2:-2}
orb="$top/build/orb"
[ -x "$orb" ] || { echo "bench/continuous_run.sh: build first (tools/build.sh release)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gif=()
[ "${3:-}" = gif ] && gif=(--gif "$work/run.gif")
printf 'click 110 136\nframes %d\n' "$frames" > "$work/run.txt"
start=$(date +%s%N)
taskset -c "$core" "$orb" --headless --script "$work/run.txt" --text "$work/end.txt" "${gif[@]}" \
  82 "1993 5 10 21 30" 1
end=$(date +%s%N)
ns=$((end - start))
echo "frames: $frames"
want=$(( (21 * 60 + 30 + frames) % 1440 ))
printf 'end of run: %s; 21:30 plus %d minutes is %02d:%02d (the run stops a frame or two later)\n' \
  "$(grep -m1 -o 'Time *[0-9]*: *[0-9]*' "$work/end.txt" | tr -s ' ')" "$frames" $((want / 60)) $((want % 60))
awk -v ns="$ns" -v n="$frames" 'BEGIN {
  printf "total: %.3f s, %.1f us a frame, %.0f frames a second\n", ns / 1e9, ns / 1e3 / n, n * 1e9 / ns }'
if [ ${#gif[@]} -gt 0 ]; then
  awk -v b="$(stat -c %s "$work/run.gif")" -v n="$frames" 'BEGIN {
    printf "GIF: %.1f MB, %.1f KB a frame\n", b / 1e6, b / 1e3 / n }'
fi
