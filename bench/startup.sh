#!/usr/bin/env bash
# Start-up of Tessaro beside a bare Qt window of the same size and title:
# time from exec to the window mapped, and RSS and PSS of the whole process
# tree 3 s later; median of 10 runs each (RUNS overrides), interleaved, each
# run with a fresh runtime folder, on a private Xvfb display without a window
# manager. Root gets a row with the strip's browser too (the browser's sandbox
# turned off, as root needs); the strip points at a closed local port.
# Usage: bench/startup.sh [build-dir]      (default: build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${RUNS:-10}
settle=3

cmake --build "$build" --target tessaro startup_minimal_window startup_map_watch >/dev/null
watch=$build/bench/startup/startup_map_watch

work=$(mktemp -d "${TMPDIR:-/tmp}/startup-bench.XXXXXX")
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do grep -q '^[0-9]' "$work/display" 2>/dev/null && break; sleep 0.1; done
grep -q '^[0-9]' "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb TESSARO_SITE_HOST=127.0.0.1:9
unset QTWEBENGINE_DISABLE_SANDBOX

names=("minimal Qt window" "minimal + Chinese label" "tessaro")
commands=("$build/bench/startup/startup_minimal_window"
  "$build/bench/startup/startup_minimal_window --label" "$build/bin/tessaro")
if [ "$(id -u)" -eq 0 ]; then
  names+=("tessaro + strip browser")
  commands+=("env QTWEBENGINE_DISABLE_SANDBOX=1 $build/bin/tessaro")
fi

for ((run = 1; run <= runs; run++)); do
  for i in "${!names[@]}"; do
    runtime=$(mktemp -d "$work/runtime.XXXXXX")
    chmod 700 "$runtime"
    # shellcheck disable=SC2086 # the command line is split on purpose
    XDG_RUNTIME_DIR=$runtime "$watch" "$settle" ${commands[$i]} >>"$work/row-$i" 2>/dev/null ||
      echo "run $run of ${names[$i]}: no window" >&2
    rm -rf "$runtime"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-26s %12s %10s %10s\n' "program (median of $runs)" "mapped ms" "RSS MiB" "PSS MiB"
for i in "${!names[@]}"; do
  ms=$(cut -d' ' -f1 "$work/row-$i" | median)
  rss=$(cut -d' ' -f2 "$work/row-$i" | median)
  pss=$(cut -d' ' -f3 "$work/row-$i" | median)
  awk -v name="${names[$i]}" -v ms="$ms" -v rss="$rss" -v pss="$pss" \
    'BEGIN { printf "%-26s %12.1f %10.1f %10.1f\n", name, ms, rss / 1024, pss / 1024 }'
done
