#!/usr/bin/env bash
# Renders the real window offscreen, one PNG per tab, into DIR (default
# ./screenshots), so layout can be checked without a display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSARO_BUILD_DIR:-$root/build-run} # run.sh's tree: the program alone
out=${1:-$PWD/screenshots}
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -G Ninja -DTESSARO_TESTS=OFF >/dev/null
cmake --build "$build" --target tessaro_screenshot tessaro_res
"$build/bin/tessaro_screenshot" --tabs "$out"
