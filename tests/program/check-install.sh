#!/usr/bin/env bash
# Installs the build into a throwaway prefix and starts Tessaro from it the
# way a user would (bin/tessaro, a link into lib/tessaro): the window must
# show, the pane libraries this build made must be loaded from the installed
# folder, and a typed key must play its sound from the installed Res/Sound.
# Runs under run-under-xvfb.sh. Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-install.XXXXXX")
app=$prefix/lib/tessaro
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$prefix/program.log" ] && cat "$prefix/program.log" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The tree.
[ "$(readlink -f "$prefix/bin/tessaro")" = "$(readlink -f "$app/tessaro")" ] || fail "bin/tessaro does not lead to $app/tessaro"
[ -L "$prefix/bin/tessaro" ] || fail "bin/tessaro is not a link"
for file in libupdate.so Res/Image/Tab_Down.jpg Res/Image/Tab_Normal.jpg; do
  [ -f "$app/$file" ] || fail "missing $file"
done
[ -n "$(ls "$app/Res/Sound")" ] || fail "no sounds"
panes=()
for pane in Quenster Tillobar Morvane; do
  if [ -f "$build/bin/lib$pane.so" ]; then
    [ -f "$app/lib$pane.so" ] || fail "lib$pane.so was built but not installed"
    panes+=("$pane")
  fi
done
# What Debian wants of a package: licence, changelog and manual page, and
# every library naming the libc it runs against.
for file in share/doc/tessaro/copyright share/doc/tessaro/changelog.gz share/man/man1/tessaro.1.gz; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
for library in "$app"/*.so; do
  readelf -d "$library" | grep -q 'NEEDED.*\[libc\.so' || fail "$(basename "$library") does not name libc"
done
desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop entry"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null || fail "metainfo"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/tessaro.png" ] || fail "no ${size}px icon"
done

# The program, watched for the files it opens from its folder.
inotifywait -m -r -e open --format '%w%f' "$app" >"$prefix/opened" 2>"$prefix/inotify.log" &
pids+=($!)
for _ in $(seq 100); do grep -q 'Watches established' "$prefix/inotify.log" && break; sleep 0.1; done
mkdir -m 700 "$prefix/runtime" "$prefix/home"
env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$prefix/home" XDG_RUNTIME_DIR="$prefix/runtime" \
  QT_QPA_PLATFORM=xcb TESSARO_SITE_HOST=127.0.0.1:9 \
  "$prefix/bin/tessaro" >"$prefix/program.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" --name '^Tessaro$' | head -n1) ||
  fail "no window"

# The tab "股票计算", then its buy-price field, then the key 1.
xdotool mousemove --window "$window" 67 184 click 1
xdotool mousemove --window "$window" 277 150 click 1
xdotool key 1

opened() { grep -q "^$app/$1" "$prefix/opened"; }
for _ in $(seq 100); do opened Res/Sound/ && break; sleep 0.1; done
opened Res/Sound/ || fail "no sound was read from $app/Res/Sound"
opened Res/Image/Tab_Down.jpg || fail "the tab picture was not read from $app/Res/Image"
for pane in "${panes[@]}"; do
  opened "lib$pane.so" || fail "lib$pane.so was not loaded from $app"
done

wmctrl -i -c "$window"
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "still running after its window was closed"
wait "$program" || fail "exit code $?"
echo "installed tree works: window, ${#panes[@]} pane libraries, sounds and pictures from $app"
