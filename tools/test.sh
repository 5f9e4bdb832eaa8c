#!/usr/bin/env bash
# Sets up, checks the layout of the C++, builds and runs every test: once optimised, once under
# ASan and UBSan; then the Debian package, built, checked by lintian and run unpacked; then the
# fuzz targets for 10 seconds each (ORB_FUZZ_SECONDS to change it); then the web host: its
# build, its unit tests under node and the browser test in chromium.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh" web
jobs=$(nproc)
# The layout of the C++ by .clang-format, before anything is built.
"$top/tools/format.sh" --check
"$top/tools/build.sh" release
(cd "$top/build" && ctest --output-on-failure -j "$jobs")
"$top/tools/build.sh" sanitize
(cd "$top/build-sanitize" &&
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")
# The Debian package into dist/, lintian on it, and its orb unpacked (never installed) against
# the build's pictures.
deb=$("$top/tools/deb.sh")
"$top/tools/deb_check.sh" "$deb" "$top/build"
# The fuzz targets for a bounded time each, on their committed corpora (clang, ASan, UBSan).
"$top/tools/fuzz.sh" "${ORB_FUZZ_SECONDS:-10}"
# The web host (tools/web.sh builds build-web/); the browser test drives Debian's chromium
# with puppeteer-core, installed here from tests/web/package-lock.json.
"$top/tools/web.sh"
(cd "$top/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
(cd "$top/build-web" && ctest --output-on-failure -j "$jobs")
