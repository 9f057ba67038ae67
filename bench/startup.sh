#!/usr/bin/env bash
# Start-up of Tessaro against a bare Qt window showing one Chinese caption,
# the yardstick any window with Chinese text has to pay (bench/README.md).
#
#   bench/startup.sh [build-dir]          the comparison, about 3 minutes
#   bench/startup.sh phases [build-dir]   where Tessaro's start-up goes, step by step
#
# The build dir defaults to build-release/, configured here for release
# without the tests when it does not exist yet. Everything runs on a private
# Xvfb display without a window manager, each run with a fresh runtime folder;
# the strip points at a closed local port.
#
# The comparison starts each program in turn, round after round (RUNS, 20;
# one more round first that is not counted; each round starts one program
# further on), and prints the medians of the time from exec to the window's
# first map, of the processor time the program had used by then (steadier
# than the time to map when the machine is busy), and of the RSS and PSS of
# the process tree a second after the map (three for the strip's browser).
# PSS shares libraries out among the processes using them, so it moves with
# whatever else runs on the machine; RSS does not. The rows:
#   bare Qt window, Chinese label   the yardstick
#   bare Qt window                  the same without text: what fonts cost
#   tessaro without panes           the program with no pane library beside it
#   tessaro, strip left out         the pane libraries beside it, not the strip's browser module
#   tessaro as shipped              everything beside it: the strip's browser starts after the first paint
# then the two ratios the program is held to: start-up (as shipped ÷ label
# window, goal 1.3 at most) and memory (strip left out ÷ label window, RSS,
# goal 2 at most). TRY="folder..." adds a row for the tessaro in each folder
# (the bin/ of another build, say): how to weigh a change.
#
# The phases print, for each step of the program's start-up, the median time
# over RUNS runs (20) of bench/startup/phases.cpp, and with valgrind installed
# the instructions of one run under callgrind beside the instructions the
# two bare windows take to their map request.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
mode=compare
if [ "${1:-}" = phases ]; then
  mode=phases
  shift
fi
build=${1:-$repo/build-release}
runs=${RUNS:-20}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_TESTS=OFF >/dev/null
fi
build=$(cd "$build" && pwd)
cmake --build "$build" --target tessaro startup_minimal_window startup_map_watch startup_phases >/dev/null
bin=$build/bin
tools=$build/bench/startup

work=$(mktemp -d "${TMPDIR:-/tmp}/startup-bench.XXXXXX")
# Runtime folders in memory, as a desktop's are: the single-instance lock
# file is synced, which on a disk costs milliseconds no desktop pays.
runtimes=$work
if [ -d /dev/shm ] && [ -w /dev/shm ]; then runtimes=$(mktemp -d /dev/shm/startup-bench.XXXXXX); fi
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work" "$runtimes"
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

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs a command with a runtime folder of its own (one instance per folder).
fresh() {
  local runtime status=0
  runtime=$(mktemp -d "$runtimes/runtime.XXXXXX")
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime "$@" || status=$?
  rm -rf "$runtime"
  return $status
}

# The program in a folder of its own with only the named files of bin/ beside
# it (the program finds its libraries and Res/ from where it really is).
stage() { # folder, files...
  local folder=$work/$1
  shift
  mkdir -p "$folder"
  cp "$bin/tessaro" "$folder/"
  for file in Res "$@"; do
    if [ -e "$bin/$file" ]; then ln -s "$bin/$file" "$folder/$file"; fi
  done
  echo "$folder/tessaro"
}

compare() {
  local names commands settles folder
  # Root runs the browser without its sandbox, as root must (an env command
  # in front of the program would add its own start to the time).
  if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
  names=("bare Qt window, Chinese label" "bare Qt window" "tessaro without panes"
    "tessaro, strip left out" "tessaro as shipped")
  commands=("$tools/startup_minimal_window --label" "$tools/startup_minimal_window"
    "$(stage no-panes libupdate.so libtessaro_audio.so)"
    "$(stage no-strip libupdate.so libtessaro_audio.so libMorvane.so libTillobar.so libQuenster.so)"
    "$bin/tessaro")
  # Seconds from the map to the memory reading: the panes are built within a
  # second, the strip's browser takes longer.
  settles=(1 1 1 1 3)
  for folder in ${TRY:-}; do
    names+=("try: $(basename "$folder")")
    commands+=("$(cd "$folder" && pwd)/tessaro")
    settles+=(1)
  done

  echo "Rounds: 1 not counted + $runs, each starting the ${#names[@]} programs in turn, 2 s each and 4 s for the browser."
  local count=${#names[@]} i k out
  for ((run = 0; run <= runs; run++)); do
    # Each round starts one row further on, so that no row always follows the same one.
    for ((k = 0; k < count; k++)); do
      i=$(((k + run) % count))
      out=$work/row-$i
      [ "$run" -eq 0 ] && out=/dev/null
      # shellcheck disable=SC2086 # the command line is split on purpose
      fresh "$tools/startup_map_watch" "${settles[$i]}" ${commands[$i]} >>"$out" 2>/dev/null ||
        echo "round $run of ${names[$i]}: no window" >&2
    done
  done

  printf '\n%-32s %10s %8s %9s %9s\n' "median of $runs" "mapped ms" "CPU ms" "RSS MiB" "PSS MiB"
  for i in "${!names[@]}"; do
    for column in 1 4 2 3; do cut -d' ' -f$column "$work/row-$i" | median; done | paste -sd' ' >"$work/median-$i"
    awk -v name="${names[$i]}" '{ printf "%-32s %10.1f %8.1f %9.1f %9.1f\n", name, $1, $2, $3 / 1024, $4 / 1024 }' \
      "$work/median-$i"
  done
  paste -d' ' "$work/median-0" "$work/median-3" "$work/median-4" | awk '{
    printf "\nstart-up: tessaro as shipped / label window = %.2f (goal: 1.3 at most; CPU time %.2f)\n", $9 / $1, $10 / $2
    printf "memory:   tessaro, strip left out / label window = %.2f RSS, %.2f PSS (goal: 2 at most, RSS)\n", $7 / $3, $8 / $4 }'
}

# The process that made numbered dumps in a callgrind folder (other processes,
# forked on the way, make only their final one).
dumping_pid() { # folder
  local first
  for first in "$1"/cg.*.1; do
    [ -e "$first" ] || return 1
    first=${first##*/cg.}
    echo "${first%.1}"
  done
}

# "<instructions>\t<step>" for each numbered dump of the folder, in order.
dumps() { # folder
  local pid file n
  pid=$(dumping_pid "$1") || return 0
  for ((n = 1; ; n++)); do
    file=$1/cg.$pid.$n
    [ -e "$file" ] || break
    printf '%s\t%s\n' "$(sed -n 's/^totals: //p' "$file")" \
      "$(sed -n 's/^desc: Trigger: \(Client Request: \)\{0,1\}//p' "$file")"
  done
}

# Instructions from exec to a bare window's first map request.
instructions_to_map() { # label, command...
  local label=$1 folder job pid=
  shift
  folder=$(mktemp -d "$work/callgrind.XXXXXX")
  fresh valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$folder/cg.%p" "$@" \
    >/dev/null 2>&1 &
  job=$!
  for _ in $(seq 600); do
    pid=$(dumping_pid "$folder") && grep -q '^totals:' "$folder/cg.$pid.1" && break
    sleep 0.1
  done
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait "$job" || true
  dumps "$folder" | awk -F'\t' -v label="$label" \
    'NR == 1 { printf "%-50s %10s %12.1f\n", label, "", $1 / 1e6 }'
}

phases() {
  echo "Steps of tessaro's start-up (bench/startup/phases.cpp): $runs runs, then one under callgrind."
  for ((run = 1; run <= runs; run++)); do
    fresh "$tools/startup_phases" "$bin" >>"$work/phases" 2>/dev/null
  done
  local folder ms instructions
  : >"$work/instructions"
  if command -v valgrind >/dev/null; then
    folder=$(mktemp -d "$work/callgrind.XXXXXX")
    fresh valgrind --tool=callgrind --callgrind-out-file="$folder/cg.%p" "$tools/startup_phases" "$bin" \
      >/dev/null 2>&1 || true
    dumps "$folder" >"$work/instructions"
  fi

  printf '\n%-50s %10s %12s\n' "step" "median ms" "M instr."
  awk -F'\t' '!seen[$2]++ { print $2 }' "$work/phases" | while IFS= read -r step; do
    ms=$(awk -F'\t' -v s="$step" '$2 == s { print $1 }' "$work/phases" | median)
    awk -F'\t' -v s="$step" -v ms="$ms" '$2 == s { i = sprintf("%.1f", $1 / 1e6) }
      END { printf "%-50s %10.1f %12s\n", s, ms, i }' "$work/instructions"
  done
  # Each run's steps from exec to the map request added up, and their median.
  ms=$(awk -F'\t' '$2 ~ /^exec to main/ { sum = 0 } { sum += $1 } $2 ~ /^show/ { print sum }' "$work/phases" | median)
  instructions=$(awk -F'\t' '{ total += $1 } $2 ~ /^show/ { printf "%.1f", total / 1e6; exit }' "$work/instructions")
  printf '%-50s %10.1f %12s\n' "tessaro: exec to map request, in all" "$ms" "$instructions"
  if [ -s "$work/instructions" ]; then
    instructions_to_map "bare Qt window, Chinese label: exec to map request" "$tools/startup_minimal_window" --label
    instructions_to_map "bare Qt window: exec to map request" "$tools/startup_minimal_window"
  fi
}

"$mode"
