#!/usr/bin/env bash
# Sets up, builds and starts ORB in a window. Arguments are passed on to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh" release
exec "$top/build/orb" "$@"
