#!/usr/bin/env bash
# Installs what Tessaro needs, builds it and starts it. Without a display it
# starts on a virtual one and saves a screenshot, printing its path.
# The program alone is built in build-run/, so that build/ stays the test
# tree (a cache with the tests switched off would hide their targets there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSARO_BUILD_DIR:-$root/build-run}

"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -G Ninja -DTESSARO_TESTS=OFF >/dev/null
cmake --build "$build"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/tessaro"
fi

# Headless: a virtual display of our own for as long as Tessaro runs.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

"$build/bin/tessaro" &
app=$!
for _ in $(seq 100); do xwininfo -root -tree 2>/dev/null | grep -q '"Tessaro"' && break; sleep 0.1; done
sleep 2 # let the first paint and the strip settle
shot=$(mktemp --tmpdir tessaro-screenshot.XXXXXX.png) # a fresh file each run
"$build/bin/tessaro_screenshot" --screen "$shot" >/dev/null
echo "Tessaro is running on the virtual display $DISPLAY; screenshot: $shot"
echo "Press Ctrl+C to end it."
wait $app
