#!/usr/bin/env bash
# Installs what the tests need, builds Tessaro and runs every test: the main
# build, the same tests under address and undefined-behaviour sanitizers, a
# check that every typed key is heard whole, and a bounded fuzz run of the
# number readers. Every stage runs even when one before it failed, so one
# failure hides none of the others; a line per stage sums up at the end, and
# the exit status is 1 when any stage failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

build_and_test() { # dir, ctest arguments..., -- cmake arguments...
  local dir=$1; shift
  local ctest_args=() cmake_args=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do ctest_args+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  cmake_args=("$@")
  cmake -S "$root" -B "$dir" -G Ninja "${cmake_args[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" "${ctest_args[@]}"
}

packages() {
  "$root/scripts/install-deps.sh" test
}

tests() {
  build_and_test "$root/build" -- -DTESSARO_TESTS=ON -DTESSARO_SANITIZE=OFF
}

# The tests on a virtual display (label "program") start the whole program or
# the web engine, which is not built for sanitizers.
tests_under_sanitizers() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build_and_test "$root/build-sanitize" -LE program -- -DTESSARO_TESTS=ON -DTESSARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
}

sound_check() {
  "$root/bench/sound-check.sh" "$root/build/bin/voice_probe" "$root/build/bin" 20
}

fuzzing() {
  "$root/scripts/run-fuzz.sh" "${TESSARO_FUZZ_SECONDS:-60}"
}

names=() statuses=()
# Runs a stage in a shell of its own that stops at its first failing command.
stage() { # title, function
  echo "== $1"
  (set -e; "$2")
  local status=$?
  names+=("$1")
  statuses+=("$status")
}

stage "packages" packages
stage "tests" tests
stage "tests under sanitizers" tests_under_sanitizers
stage "sound check" sound_check
stage "fuzzing" fuzzing

echo "== summary"
failed=0
for i in "${!names[@]}"; do
  if [ "${statuses[$i]}" -eq 0 ]; then
    printf '%-24s passed\n' "${names[$i]}"
  else
    printf '%-24s FAILED (exit %s)\n' "${names[$i]}" "${statuses[$i]}"
    failed=1
  fi
done
exit "$failed"
