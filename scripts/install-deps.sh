#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tessaro needs.
# Usage: scripts/install-deps.sh [run|test|package|sounds]
#   test adds the tools the test suite uses, package those that make the .deb;
#   sounds installs only what scripts/make-sounds.sh records with
set -euo pipefail
mode=${1:-run}

build_pkgs=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-webengine-dev qt6-charts-dev
  qt6-translations-l10n qt6-qpa-plugins fonts-wqy-microhei
  libgmp-dev libmpfr-dev)
# Whole-program tests need a virtual display and a window manager; the fuzz
# target needs clang's libFuzzer runtime; the sound check a private audio
# server and sox to count what it heard; the installed-tree check watches the
# files the program opens and validates the desktop entry and metainfo; the
# accounting pane's printed tape is read back from PDF with pdftotext.
test_pkgs=(libgtest-dev libgmock-dev xvfb xauth x11-utils xdotool wmctrl openbox libx11-dev
  clang libclang-rt-14-dev pulseaudio pulseaudio-utils sox
  inotify-tools desktop-file-utils appstream poppler-utils)
# Starting without a display uses Xvfb and saves a screenshot; the site link
# opens pages with xdg-open.
run_pkgs=(xvfb xauth x11-utils xdg-utils)
# cpack's Debian packages find their dependencies with dpkg-shlibdeps and file.
package_pkgs=(dpkg-dev file)
# The recordings under Res/Sound: espeak-ng speaks, sox trims and measures.
sound_pkgs=(espeak-ng espeak-ng-data sox)

case "$mode" in
  run) pkgs=("${build_pkgs[@]}" "${run_pkgs[@]}") ;;
  test) pkgs=("${build_pkgs[@]}" "${run_pkgs[@]}" "${test_pkgs[@]}") ;;
  package) pkgs=("${build_pkgs[@]}" "${package_pkgs[@]}") ;;
  sounds) pkgs=("${sound_pkgs[@]}") ;;
  *) echo "usage: $0 [run|test|package|sounds]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another package manager (an update notifier, unattended upgrades) may hold
# the locks for a while; wait for it, five minutes at most. apt-get install
# waits for dpkg's lock itself; apt-get update gives up at once when the
# package lists are locked, so it is tried again.
wait_s=300
update_lists() {
  local deadline=$((SECONDS + wait_s)) log
  log=$(mktemp)
  until "${sudo[@]}" env LC_ALL=C apt-get update -q 2>"$log"; do
    if ! grep -q 'Could not get lock' "$log" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$log" >&2; rm -f "$log"; return 1
    fi
    echo "waiting for another package manager to let go of the package lists" >&2
    sleep 5
  done
  cat "$log" >&2; rm -f "$log"
}
update_lists
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=$wait_s install -y -q --no-install-recommends "${missing[@]}"
