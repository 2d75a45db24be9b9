#!/usr/bin/env bash
# Frame times of the window under Xvfb with Mesa's software renderer (llvmpipe), at 1280 x 720:
# the bot plays a round in real time while every frame's work (input, engine step, sound,
# drawing, presenting) is timed. Prints p50 and p99 of the round's frames and the peak memory.
#
#   bench/frontend_frame_times.sh [FRAMES] [CORES]     (defaults: 2400 frames, 2 cores)
#
# CORES pins the run (and llvmpipe's threads) to that many processors.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-2400}"
cores="${2:-2}"
skip=600 # the splash and the wheel; the rest is the round in play
app=build/default/app/outfit-arena
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LP_NUM_THREADS="$cores" taskset -c "0-$((cores - 1))" \
  xvfb-run -a -s "-screen 0 1280x720x24" "$app" --data-dir "$work/data" --bot --frames "$frames" \
  --frame-times "$work/times.txt" 2>/dev/null | grep '^frame times:'
tail -n +"$((skip + 1))" "$work/times.txt" | sort -g >"$work/sorted.txt"
count=$(wc -l <"$work/sorted.txt")
pick() { sed -n "$(((count * $1 + 99) / 100))p" "$work/sorted.txt"; }
echo "round frames: $count on $cores cores, p50 $(pick 50) ms, p99 $(pick 99) ms, max $(tail -1 "$work/sorted.txt") ms"
