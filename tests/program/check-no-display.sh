#!/usr/bin/env bash
# Started with no display named anywhere, the program must say so on one line
# that names xvfb-run and exit with 1, where Qt alone would abort.
# Usage: check-no-display.sh PROGRAM
set -u
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 >/dev/null)
rc=$?
fail() { echo "FAIL: $*" >&2; printf '%s\n' "$err" >&2; exit 1; }
[ "$rc" -eq 1 ] || fail "exit code $rc, not 1"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "not one line"
[[ $err == *xvfb-run* ]] || fail "no word of xvfb-run"
echo "without a display: $err"
