#!/usr/bin/env bash
# ORB in a browser: installs what is missing, builds the web host with Debian's emscripten
# into build-web/, and with --serve serves it on 127.0.0.1 and prints the address.
#   tools/web.sh                 build build-web/ whole: the page and its tests
#   tools/web.sh --serve [PORT]  build the page alone, then serve build-web/ on 127.0.0.1
#                                (PORT, or a free one) with tools/web_server.py
# The toolchain's own workarounds are made once, in platform/host/web/toolchain.cmake.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
serve=0
port=0
case "${1:-}" in
  "") ;;
  --serve) serve=1; port=${2:-0} ;;
  *) echo "usage: tools/web.sh [--serve [PORT]]" >&2; exit 2 ;;
esac
case "$port" in *[!0-9]*|"") echo "tools/web.sh: PORT must be a number, not '$port'" >&2; exit 2 ;; esac
dir="$top/build-web"
configure=(-DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
           -DCMAKE_BUILD_TYPE=Release -DORB_BUILD_BENCH=OFF)
if [ "$serve" -eq 1 ]; then
  # What building and serving the page needs, and nothing of the native build or the tests:
  # make and a C compiler for CMake's checks, CMake, the font the page carries, emscripten
  # (with its python3) and its JavaScript optimiser's parser.
  "$top/tools/setup.sh" only build-essential cmake unifont emscripten node-acorn
  # A build tree made here has no tests (they need GoogleTest); one that has them keeps them.
  [ -f "$dir/CMakeCache.txt" ] || configure+=(-DORB_BUILD_TESTS=OFF)
  cmake -S "$top" -B "$dir" "${configure[@]}" >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target orb_web
  # Only this machine can reach it: 127.0.0.1.
  exec python3 "$top/tools/web_server.py" "$dir" "$port"
fi
"$top/tools/setup.sh" web
cmake -S "$top" -B "$dir" "${configure[@]}" -DORB_BUILD_TESTS=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"
