#!/usr/bin/env bash
# The start-up of the game against the bare window with the same controls
# (bench/bare_window.cpp): the instructions each runs from its start to its
# first painted window, the peak memory (VmHWM) at that moment, and the
# ratios. Both run on Qt's offscreen platform with the first-paint stop
# (bench/first_paint_stop.cpp) preloaded, which ends them there.
#   bench/measure_startup.sh [BIN_DIR]    BIN_DIR: the build's bin/, build/bin by default
# The instructions are callgrind's; the peak memory comes from runs without
# valgrind, whose own memory would count too (the least of RUNS, 3). Needs
# valgrind, which the set-up does not install: sudo apt-get install valgrind.
set -euo pipefail
BIN="$(cd "${1:-build/bin}" && pwd)"
RUNS="${RUNS:-3}"
STOP="$BIN/libfirst_paint_stop.so"
for f in drennar bare_window libfirst_paint_stop.so t1-t5.csv; do
  [[ -e "$BIN/$f" ]] || { echo "$BIN/$f is missing: build first (./test.sh)" >&2; exit 1; }
done
command -v valgrind >/dev/null || {
  echo "valgrind is not installed: sudo apt-get install valgrind" >&2
  exit 1
}
export QT_QPA_PLATFORM=offscreen
# Nothing is written beside the programs.
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

instructions() {
  local n
  n="$(LD_PRELOAD="$STOP" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$BIN/$1" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p')"
  [[ -n "$n" ]] || { echo "$1 did not reach its first paint under callgrind" >&2; exit 1; }
  echo "$n"
}

peak_kib() {
  local least="" n
  for ((i = 0; i < RUNS; ++i)); do
    n="$(LD_PRELOAD="$STOP" "$BIN/$1" 2>&1 >/dev/null | sed -n 's/^first paint: VmHWM \([0-9]*\) kB$/\1/p')"
    [[ -n "$n" ]] || { echo "$1 did not reach its first paint" >&2; exit 1; }
    [[ -z "$least" || "$n" -lt "$least" ]] && least="$n"
  done
  echo "$least"
}

game_i="$(instructions drennar)"
bare_i="$(instructions bare_window)"
game_m="$(peak_kib drennar)"
bare_m="$(peak_kib bare_window)"
awk -v gi="$game_i" -v bi="$bare_i" -v gm="$game_m" -v bm="$bare_m" 'BEGIN {
  printf "%-12s %14s %14s\n", "to the first", "instructions", "peak memory"
  printf "%-12s %14s %14s\n", "paint", "", "(VmHWM)"
  printf "%-12s %12.1f M %10.1f MiB\n", "game", gi / 1e6, gm / 1024
  printf "%-12s %12.1f M %10.1f MiB\n", "bare window", bi / 1e6, bm / 1024
  printf "%-12s %13.2fx %13.2fx\n", "ratio", gi / bi, gm / bm
}'
