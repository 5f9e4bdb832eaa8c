#!/usr/bin/env bash
# Builds the Debian package of ORB into dist/ with debhelper, and checks it with lintian.
#   tools/deb.sh        dist/orb_VERSION_ARCH.deb
# The package is built from a copy of the source tree in a temporary folder (dpkg-buildpackage
# writes beside the tree it builds), without the tests and benchmarks. Its version is the
# project's, project(orb VERSION ...) in CMakeLists.txt; debian/changelog is written for it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(orb VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
[ -n "$version" ] || { echo "deb.sh: no version in CMakeLists.txt" >&2; exit 1; }
maintainer=$(sed -n 's/^Maintainer: //p' "$top/debian/control")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$work/orb-$version"
mkdir "$src"
# The files of the tree as they are now, the ones git ignores (build trees, dist/) left out.
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$src"

# The changelog entry of this version, dated by the last commit (the same tree builds the
# same package).
date=$(git -C "$top" log -1 --format=%aD 2>/dev/null || date -R)
cat > "$src/debian/changelog" <<END
orb ($version) unstable; urgency=medium

  * ORB $version, built from its source tree by tools/deb.sh.

 -- $maintainer  $date
END

(cd "$src" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
  dpkg-buildpackage --build=binary --no-sign >"$work/build.log" 2>&1) || {
  tail -40 "$work/build.log" >&2
  echo "deb.sh: dpkg-buildpackage failed" >&2
  exit 1
}
mkdir -p "$top/dist"
deb=$(cd "$work" && ls orb_"$version"_*.deb)
cp "$work/$deb" "$top/dist/"

# Lintian: any error fails; warnings and notes are shown on standard error. The package's
# path is the one line on standard output.
lintian --fail-on error --info "$top/dist/$deb" >&2
echo "$top/dist/$deb"
