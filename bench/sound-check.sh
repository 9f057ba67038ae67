#!/usr/bin/env bash
# Checks that every key a voiced field accepts is heard, whole: types digit
# keys at a human pace into voice_probe under a private X server and a
# private PulseAudio server with a null sink, records the sink, and counts
# the bursts of sound. A burst shorter than its file means a clipped sound.
# usage: sound-check.sh VOICE_PROBE [APP_DIR] [KEYS]
# APP_DIR holds Res/Sound (default: the probe's folder); KEYS defaults to 20.
# Prints "heard N/KEYS"; exits 0 only when every key was heard whole.
set -euo pipefail
export LC_ALL=C # pactl output is parsed
probe=$(realpath "$1")
app_dir=$(realpath "${2:-$(dirname "$probe")}")
keys=${3:-20}
sounds=$app_dir/Res/Sound

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -z "${SOUND_CHECK_KEEP:-}" ] && rm -rf "$work" || echo "kept $work" >&2
}
trap cleanup EXIT

# Prints the length in ms of each burst of sound on stdin (sox .dat lines at
# 8000 Hz): 10 ms windows whose mean level passes 1% of full scale, a burst
# ending after 80 ms below it.
bursts() {
  awk -v win=80 -v thr=0.01 -v gap=8 '
    /^;/ { next }
    { a = $2 < 0 ? -$2 : $2; sum += a; if (++n < win) next
      level = sum / n; sum = 0; n = 0; w++
      if (level > thr) { if (!on) { on = 1; start = w }; last = w; quiet = 0 }
      else if (on && ++quiet >= gap) { print (last - start + 1) * 10; on = 0 } }
    END { if (on) print (last - start + 1) * 10 }'
}

# Private servers: nothing of the user's session is touched, and PulseAudio
# ends by itself should this script be killed before its cleanup.
export XDG_RUNTIME_DIR=$work/run HOME=$work
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=10 --log-level=error \
  -L module-native-protocol-unix -L "module-null-sink sink_name=check" 2>"$work/pulse.log" &
pids+=($!)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/x.log" &
pids+=($!)
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=:$(cat "$work/display")

# Keys come slower than the longest digit lasts, so sounds stay apart.
longest=$(for d in $(seq 0 9); do soxi -D "$sounds/$d.wav"; done | sort -g | tail -1)
pace=$(awk -v l="$longest" 'BEGIN { print l + 0.3 }')

# An idle null sink mixes up to 2 s ahead, which a new stream has to wait
# out, and hands its monitor nothing. A stream of silence keeps it running at
# low latency, as a sound card in use would be; wait for what it mixed ahead
# while idle to play out.
pacat -p -d check --latency-msec=20 --format=s16le --rate=44100 --channels=2 \
  </dev/zero 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do
  latency=$(pactl list sinks | awk '/^\tLatency:/ { print $2 }')
  [ -n "$(pactl list short sink-inputs)" ] && [ "${latency:-999999}" -lt 50000 ] && break
  sleep 0.1
done
parec -d check.monitor --latency-msec=20 --format=s16le --rate=8000 --channels=1 \
  >"$work/heard.raw" 2>/dev/null &
pids+=($!)
QT_QPA_PLATFORM=xcb "$probe" "$app_dir" >"$work/accepted" 2>"$work/probe.log" &
probe_pid=$!
pids+=($probe_pid)
window=$(timeout 10 xdotool search --sync --name '^voice probe$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5

# Halfway, a pause long enough for the player to let its stream rest.
typed=()
for i in $(seq 0 $((keys - 1))); do
  d=$(( (i * 7 + 3) % 10 ))
  typed+=("$d")
  xdotool key "$d"
  sleep "$pace"
  if [ "$i" -eq $((keys / 2)) ]; then sleep 6; fi
done
sleep 1
xdotool key Escape
timeout 10 tail --pid="$probe_pid" -f /dev/null
sleep 0.3

heard=($(sox -t raw -r 8000 -e signed -b 16 -c 1 "$work/heard.raw" -t dat - | bursts))
accepted=$(cat "$work/accepted")
whole=0
for i in "${!heard[@]}"; do
  [ "$i" -lt "${#typed[@]}" ] || break
  want=$(sox "$sounds/${typed[$i]}.wav" -r 8000 -t dat - | bursts | head -1)
  # Allow two windows for where the windows fall.
  if [ "${heard[$i]}" -ge $((want - 20)) ]; then
    whole=$((whole + 1))
  else
    echo "key $i (${typed[$i]}): heard ${heard[$i]} ms of $want ms" >&2
  fi
done
echo "heard ${#heard[@]}/$keys (whole $whole, accepted $accepted)"
[ "${#heard[@]}" -eq "$keys" ] && [ "$whole" -eq "$keys" ] && [ "$accepted" -eq "$keys" ]
