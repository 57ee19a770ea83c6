#!/usr/bin/env bash
# Starts the real game under Xvfb, leaves it idle and reports its CPU use (per cent of one core) and the
# median and 99th percentile of 2000 tick intervals; takes a screenshot and closes it with Escape.
# Usage: scripts/measure-idle.sh [build-dir] [screenshot.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shot=${2:-$build/idle.png}
binary=$build/quorvane
[ -x "$binary" ] || { echo "no $binary: build the quorvane target first" >&2; exit 1; }

display=
for n in $(seq 90 130); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

DISPLAY=$display SDL_AUDIODRIVER=dummy QUORVANE_TICK_LOG=$work/ticks "$binary" &
game_pid=$!
sleep 2 # start-up is not idle

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' /proc/"$game_pid"/stat; }
lines() { wc -l < "$work/ticks"; }
start_cpu=$(cpu_ticks)
start_time=$(date +%s.%N)
start_line=$(lines)
while [ $(( $(lines) - start_line )) -lt 2001 ]; do sleep 0.5; done
end_cpu=$(cpu_ticks)
end_time=$(date +%s.%N)

cpu=$(awk -v c=$((end_cpu - start_cpu)) -v hz="$ticks_per_second" -v t0="$start_time" -v t1="$end_time" \
  'BEGIN { printf "%.2f", 100 * c / hz / (t1 - t0) }')
# Intervals between consecutive ticks of the measured stretch, in milliseconds.
tail -n +"$((start_line + 1))" "$work/ticks" | head -n 2001 |
  awk 'NR > 1 { printf "%.3f\n", ($1 - previous) / 1000 } { previous = $1 }' | sort -n > "$work/intervals"
count=$(wc -l < "$work/intervals")
median=$(awk -v n="$count" 'NR == int((n + 1) / 2) { print }' "$work/intervals")
p99=$(awk -v n="$count" 'NR == int(n * 0.99 + 0.999) { print }' "$work/intervals")
longest=$(tail -n 1 "$work/intervals")

DISPLAY=$display import -window root "$shot"
DISPLAY=$display xdotool key Escape
status=timeout
for _ in $(seq 30); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" && status=0 || status=$?
    game_pid=
    break
  fi
  sleep 0.1
done

echo "idle CPU: $cpu % of one core over $(awk -v a="$start_time" -v b="$end_time" 'BEGIN { printf "%.1f", b - a }') s"
echo "tick interval over $count ticks: median $median ms, p99 $p99 ms, longest $longest ms"
echo "screenshot: $shot"
echo "exit after Escape: $status"
