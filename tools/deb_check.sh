#!/usr/bin/env bash
# Checks a package made by tools/deb.sh without installing it: unpacks it into a temporary
# folder and runs the unpacked orb headless, which must draw the same pictures as the build's.
#   tools/deb_check.sh dist/orb_VERSION_ARCH.deb [BUILD_DIR]   (BUILD_DIR: build/ by default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deb=$1
build=${2:-$top/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
orb="$work/root/usr/bin/orb"
for f in usr/share/man/man6/orb.6.gz usr/share/applications/orb.desktop \
         usr/share/icons/hicolor/256x256/apps/orb.png usr/share/doc/orb/copyright; do
  [ -f "$work/root/$f" ] || { echo "deb_check: the package has no $f" >&2; exit 1; }
done
desktop-file-validate "$work/root/usr/share/applications/orb.desktop"

# A chart with grid and lines, and a planisphere driven through its menus and a run.
script="$top/tests/walkthrough/scripts/steps.txt"
# The script's arguments: its line "# orb ARGUMENTS: what they show".
args=$(sed -n 's/^# orb \([^:]*\).*/\1/p' "$script" | head -1)
n=0
check() {  # check ARGUMENTS...: the same picture from both
  n=$((n + 1))
  (cd "$work" && "$orb" --headless --png "$work/deb_$n.png" "$@" >/dev/null)
  (cd "$work" && "$build/orb" --headless --png "$work/build_$n.png" "$@" >/dev/null)
  cmp -s "$work/deb_$n.png" "$work/build_$n.png" ||
    { echo "deb_check: the packaged orb draws another picture for: $*" >&2; exit 1; }
}
check 80 "1993 2 1 0 0" 5 84 0
mapfile -t words < <(xargs printf '%s\n' <<<"$args")  # the words, as a shell would split them
check --script "$script" "${words[@]}"
[ "$("$orb" --version)" = "$("$build/orb" --version)" ] ||
  { echo "deb_check: the packaged orb is another version" >&2; exit 1; }
echo "deb_check: $(basename "$deb"): the unpacked orb draws the build's pictures"
