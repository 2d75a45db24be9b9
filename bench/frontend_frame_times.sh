#!/usr/bin/env bash
# Frame times of the window under Xvfb with Mesa's software renderer (llvmpipe), at 1280 x 720:
# the bot plays a round in real time while every frame's work (input, engine step, sound,
# drawing, presenting) is timed. Prints p50, p95 and p99 of the round's frames and the peak memory.
#
#   bench/frontend_frame_times.sh [CORES] [FIRST] [LAST] [GAME OPTIONS...]
#   (defaults: 2 cores, frames 780 to 1400; e.g. add --device-cpus 2 to play as a 2-core device)
#
# CORES pins the run (and llvmpipe's threads) to that many processors. FIRST..LAST are the
# frames of the tutorial round's play (after the splash and the wheel, before the podium).
# The figures are wall-clock: run a before/after pair back to back on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
cores="${1:-2}"
first="${2:-780}"
frames="${3:-1400}"
shift $(($# < 3 ? $# : 3))
app="${OA_APP:-build/default/app/outfit-arena}" # another build with OA_APP=path
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
LP_NUM_THREADS="$cores" taskset -c "0-$((cores - 1))" \
  xvfb-run -a -s "-screen 0 1280x720x24" "$app" --data-dir "$work/data" --bot --frames "$frames" \
  --frame-times "$work/times.txt" "$@" 2>/dev/null | grep '^frame times:'
sed -n "${first},${frames}p" "$work/times.txt" | sort -g >"$work/sorted.txt"
count=$(wc -l <"$work/sorted.txt")
pick() { sed -n "$(((count * $1 + 99) / 100))p" "$work/sorted.txt"; }
echo "round frames: $count on $cores cores, p50 $(pick 50) ms, p95 $(pick 95) ms, p99 $(pick 99) ms, max $(tail -1 "$work/sorted.txt") ms"
