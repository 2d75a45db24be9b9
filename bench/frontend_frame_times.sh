#!/usr/bin/env bash
# Frame times of the window under Xvfb with Mesa's software renderer (llvmpipe), at 1280 x 720:
# the bot plays a round in real time while every frame's work (input, engine step, sound,
# drawing, presenting) is timed. Prints p50, p95, p99 and max of the round's frames and of the
# time between their starts, the peak memory, and the processor time per frame of the game and
# of the X server over the whole run.
#
#   bench/frontend_frame_times.sh [CORES] [FIRST] [LAST] [GAME OPTIONS...]
#   (defaults: 2 cores, frames 780 to 1400; e.g. add --device-cpus 2 to play as a 2-core device)
#
# CORES pins the run (game and X server) to that many processors, the first ones, or those of
# OA_CPUS (a taskset list such as 4-5). FIRST..LAST are the frames of the tutorial round's play
# (after the splash and the wheel, before the podium). Frame times are wall-clock: run a
# before/after pair back to back; processor time per frame is less affected by other load.
set -euo pipefail
cd "$(dirname "$0")/.."
cores="${1:-2}"
first="${2:-780}"
frames="${3:-1400}"
shift $(($# < 3 ? $# : 3))
app="${OA_APP:-build/default/app/outfit-arena}" # another build with OA_APP=path
cpus="${OA_CPUS:-0-$((cores - 1))}"
work=$(mktemp -d)
xserver=""
cleanup() {
  [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; } # user + system, in clock ticks

taskset -c "$cpus" Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break || sleep 0.1; done
display=":$(head -1 "$work/display")"
xstart=$(ticks "$xserver")
DISPLAY="$display" taskset -c "$cpus" /usr/bin/time -f "%U %S" -o "$work/cpu.txt" \
  "$app" --data-dir "$work/data" --bot --frames "$frames" --frame-times "$work/times.txt" "$@" 2>/dev/null |
  grep '^frame times:'
xcpu=$(($(ticks "$xserver") - xstart))
hz=$(getconf CLK_TCK)
sed -n "${first},${frames}p" "$work/times.txt" | cut -d' ' -f1 | sort -g >"$work/sorted.txt"
sed -n "${first},${frames}p" "$work/times.txt" | cut -d' ' -f2 | sort -g >"$work/intervals.txt"
count=$(wc -l <"$work/sorted.txt")
pick() { sed -n "$(((count * $1 + 99) / 100))p" "$2"; }
percentiles() { echo "p50 $(pick 50 "$1") ms, p95 $(pick 95 "$1") ms, p99 $(pick 99 "$1") ms, max $(tail -1 "$1") ms"; }
echo "round frames: $count on cpus $cpus, $(percentiles "$work/sorted.txt")"
# The window hands a picture to the renderer and lets it finish while the next frame runs, so a
# frame's work can read less than the time between frames; at 60 Hz the pacing keeps that near
# 16.7 ms as long as the work and the renderer keep up.
echo "time between frame starts: $(percentiles "$work/intervals.txt")"
awk -v frames="$frames" -v xcpu="$xcpu" -v hz="$hz" '{
  printf "processor time per frame (all %d frames): game %.2f ms, X server %.2f ms\n",
    frames, ($1 + $2) * 1000 / frames, xcpu * 1000 / hz / frames }' "$work/cpu.txt"
