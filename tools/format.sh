#!/usr/bin/env bash
# Lays out every C++ file of the repository by .clang-format (clang-format 14).
#   tools/format.sh          rewrites the files in place
#   tools/format.sh --check  changes nothing; lists the files that differ and fails if any do
# It covers every C++ file git tracks or would track (new files too, before they are added),
# except the generated tables, which keep the layout tools/catalog/ writes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "format.sh: clang-format-14 is not installed" >&2; exit 1; }
generated=(data/star_catalog.cpp data/constellation_lines.cpp data/star_names.cpp data/constellation_names.cpp
           data/modern_sky.cpp)
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' |
                     grep -v -x -F "${generated[@]/#/-e}" |
                     while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" = "--check" ]; then
  # clang-format names every line that would change; any one fails the check.
  if ! printf '%s\0' "${files[@]}" |
       xargs -0 -n 16 -P "$(nproc)" "$format" --style=file --dry-run --Werror; then
    echo "format.sh: the files above are not laid out by .clang-format (run tools/format.sh)" >&2
    exit 1
  fi
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$format" --style=file -i
