#!/usr/bin/env bash
# Configures and builds one build tree.
#   tools/build.sh            optimised build in build/
#   tools/build.sh sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
case "$kind" in
  release)  dir="$top/build";          flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir="$top/build-sanitize"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORB_SANITIZE=ON -DORB_BUILD_BENCH=OFF) ;;
  *) echo "tools/build.sh: unknown build kind '$kind' (release or sanitize)" >&2; exit 2 ;;
esac
cmake -S "$top" -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
