#!/usr/bin/env bash
# Builds the number-text fuzz target with clang and runs it for a while.
# Usage: scripts/run-fuzz.sh [seconds]   (default 60)
# New inputs go to the build folder; the seeds in tests/fuzz/corpus stay as
# they are. A failing input is saved in the build folder as crash-*.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSARO_FUZZ_BUILD:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DTESSARO_FUZZ=ON -DTESSARO_TESTS=OFF >/dev/null
ninja -C "$build" number_text_fuzz

mkdir -p "$build/fuzz-corpus"
cd "$build"
exec ./bin/number_text_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  "$build/fuzz-corpus" "$root/tests/fuzz/corpus"
