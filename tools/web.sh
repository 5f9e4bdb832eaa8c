#!/usr/bin/env bash
# ORB in a browser: installs what is missing, builds the web host with Debian's emscripten
# into build-web/, and with --serve serves it on 127.0.0.1 and prints the address.
#   tools/web.sh                 build build-web/orb.html, orb.js, orb.wasm
#   tools/web.sh --serve [PORT]  build, then serve build-web/ on 127.0.0.1 (PORT, or a free one)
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
"$top/tools/setup.sh" web
dir="$top/build-web"
cmake -S "$top" -B "$dir" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_BUILD_TYPE=Release -DORB_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
[ "$serve" -eq 1 ] || exit 0
# Only this machine can reach it: 127.0.0.1.
exec python3 - "$dir" "$port" <<'PY'
import functools, http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm'}
server = http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[2])),
                                         functools.partial(Handler, directory=sys.argv[1]))
print(f'ORB is at http://127.0.0.1:{server.server_port}/orb.html (Ctrl+C ends)', flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
