#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan and UBSan on) into build-fuzz/
# and runs them.
#   tools/fuzz.sh                 each target for 10 seconds on its corpus (what CI runs)
#   tools/fuzz.sh SECONDS         each target for SECONDS
#   tools/fuzz.sh SECONDS keep    the same, then the new cases merged into the corpus
#                                 (tests/fuzz/corpus/NAME/), kept minimal, to be committed
# Without keep the committed corpus is only read: new cases go to a scratch folder. A case
# that breaks a rule stops the run with status 1 and is left as build-fuzz/crash-* (or
# leak-*, timeout-*); after the fault is mended, copy it into the corpus, where the replay
# tests of both builds keep it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
mode=${2:-}
dir="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORB_FUZZ=ON \
  -DORB_BUILD_TESTS=OFF -DORB_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_command_line fuzz_date_time fuzz_mouse_script fuzz_zone \
  fuzz_find_by_name
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in command_line date_time mouse_script zone find_by_name; do
  corpus="$top/tests/fuzz/corpus/$t"
  # The longest input: command lines of a few long words, date-time texts with fields beyond
  # their 19 characters, scripts with lines beyond their 1024 bytes, TZif files (a few KiB).
  case $t in
    command_line) max_len=1024 ;;
    date_time) max_len=256 ;;
    find_by_name) max_len=256 ;;
    mouse_script) max_len=4096 ;;
    zone) max_len=8192 ;;
  esac
  scratch=$(mktemp -d)
  echo "fuzz_$t: $seconds s on $(ls "$corpus" | wc -l) cases"
  (cd "$dir" && ./fuzz_$t -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 "$scratch" "$corpus" 2>&1 |
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|.*broken:)' || true
    exit "${PIPESTATUS[0]}")
  if [ "$mode" = keep ]; then
    merged=$(mktemp -d)
    (cd "$dir" && ./fuzz_$t -merge=1 -max_len="$max_len" "$merged" "$corpus" "$scratch" >/dev/null 2>&1)
    rm -rf "$corpus" && mv "$merged" "$corpus"
    echo "fuzz_$t: corpus now $(ls "$corpus" | wc -l) cases, $(du -sk "$corpus" | cut -f1) KiB"
  fi
  rm -rf "$scratch"
done
