#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for its share of the time.
# Usage: scripts/run-fuzz.sh [seconds]   (default 60, shared by all targets)
# New inputs go to the build folder; the seeds in tests/fuzz/corpus/<target>
# stay as they are. A failing input is saved in the build folder as crash-*.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSARO_FUZZ_BUILD:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DTESSARO_FUZZ=ON -DTESSARO_TESTS=OFF >/dev/null
mapfile -t targets < "$build/fuzz-targets.txt"
ninja -C "$build" "${targets[@]}"

share=$(( seconds / ${#targets[@]} ))
[ "$share" -ge 1 ] || share=1
cd "$build"
for target in "${targets[@]}"; do
  echo "== $target for $share s"
  mkdir -p "$build/fuzz-corpus/$target"
  seeds=()
  [ -d "$root/tests/fuzz/corpus/$target" ] && seeds=("$root/tests/fuzz/corpus/$target")
  ./bin/"$target" -max_total_time="$share" -print_final_stats=1 \
    "$build/fuzz-corpus/$target" "${seeds[@]}"
done
