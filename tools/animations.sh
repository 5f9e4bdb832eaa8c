#!/usr/bin/env bash
# Makes the README's four animations with ORB itself, headless: the script clicks ▶▶ (the
# continuous run) and lets the pages pass; the run ends when the script runs out.
#
#   tools/animations.sh [DIR [ORB]]   (DIR docs/ and ORB build/orb unless given)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/docs}
orb=${2:-$top/build/orb}
[ -x "$orb" ] || { echo "tools/animations.sh: build first (tools/build.sh release)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # run PAGES GIF ORB-ARGUMENTS...
  local pages=$1 gif=$2
  shift 2
  printf '%sclick 110 136\nframes %d\n' "${before:-}" "$pages" > "$work/run.txt"
  "$orb" --headless --script "$work/run.txt" --gif "$dir/$gif" "$@"
}
# The pole's precession: star chart 1 around the pole of the date with trace, in the modern
# sky, 200 years a page for 26,000 years.
run 130 pole_precession.gif --sky modern 256 "2000 1 1" 200 270 90
# The Big Dipper from the year -100,000 to 100,000 in star chart 2, 1000 years a page, one
# page in two kept.
run 200 big_dipper.gif --gif-every 2 65 "-100000 1 1" 1000 185 55
# A December night at 52° north, looking south, from 15:00 to 9:40 the next morning, 20 minutes
# a page.
run 54 night.gif --gif-delay 8 66 "2026 12 20 15 0" 20 52 180
# Mars's retrograde loop of 2020 in star chart 1 with trace and lines, in the modern sky:
# the Step row's scale first set to 2 days (row 5, the scale at x 273, 了解), then 2 days a
# page from 1 July 2020 to the end of January 2021; the Moon passes once a month.
before=$'click 40 72\nclick 273 10\nclick 600 10\n' run 105 mars_retrograde.gif --sky modern 320 "2020 7 1 0 0" 5 25 8
