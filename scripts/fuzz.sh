#!/usr/bin/env bash
# Builds the ship-list fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it. Quiet unless it
# finds something.
#
#   scripts/fuzz.sh              the check ./test.sh runs: a fixed seed and a
#                                fixed number of runs (FUZZ_RUNS, 100000) over
#                                the committed corpus; no time limit, nothing
#                                written outside build-fuzz/, the same inputs
#                                on every machine
#   scripts/fuzz.sh explore [S]  exploratory fuzzing for S seconds (600), a
#                                random seed, FUZZ_JOBS processes (the cores),
#                                inputs up to FUZZ_MAX_LEN bytes (1 MB); new
#                                inputs are kept in build-fuzz/corpus for the
#                                next run. Copy a finding worth keeping into
#                                tests/fuzz/corpus once the reader is mended.
#
# A fault leaves its input in build-fuzz/ (crash-*, leak-*, oom-*); replay it
# with build-fuzz/ship_list_fuzz <input>.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-fuzz"
SEEDS="$ROOT/tests/fuzz/corpus"
MODE="${1:-check}"

if [[ ! -f "$BUILD/build.ninja" ]]; then
  mkdir -p "$BUILD"
  cmake -S "$ROOT/tests/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$BUILD/configure.log" 2>&1 || {
    cat "$BUILD/configure.log" >&2
    exit 1
  }
fi
if ! cmake --build "$BUILD" ${BUILD_JOBS:+-j "$BUILD_JOBS"} >"$BUILD/build.log" 2>&1; then
  echo "The fuzzer build failed:" >&2
  cat "$BUILD/build.log" >&2
  exit 1
fi

LOG="$BUILD/fuzz.log"
case "$MODE" in
  check)
    # libFuzzer adds what it finds to its first folder: a scratch copy.
    WORK="$(mktemp -d "${TMPDIR:-/tmp}/ship_list_fuzz.XXXXXX")"
    trap 'rm -rf "$WORK"' EXIT
    # Without the comparison hints, whose values change from run to run, the
    # same seed tries the same inputs.
    ARGS=(-seed=1 -runs="${FUZZ_RUNS:-100000}" -max_len=16384 -timeout=0 -use_cmp=0
      -use_memmem=0 -rss_limit_mb=2048 -print_final_stats=1 "$WORK" "$SEEDS")
    ;;
  explore)
    mkdir -p "$BUILD/corpus"
    JOBS="${FUZZ_JOBS:-$(nproc)}"
    ARGS=(-max_total_time="${2:-600}" -max_len="${FUZZ_MAX_LEN:-1048576}" -timeout=60
      -rss_limit_mb=4096 -jobs="$JOBS" -workers="$JOBS" "$BUILD/corpus" "$SEEDS")
    ;;
  *)
    echo "usage: scripts/fuzz.sh [explore [SECONDS]]" >&2
    exit 2
    ;;
esac

if ! (cd "$BUILD" && ./ship_list_fuzz -artifact_prefix="$BUILD/" "${ARGS[@]}") >"$LOG" 2>&1; then
  echo "The ship-list fuzzer found a fault; the input is under $BUILD/ (crash-*, leak-*, oom-*)." >&2
  echo "Replay: $BUILD/ship_list_fuzz <input>. The last lines of $LOG:" >&2
  tail -n 40 "$LOG" >&2
  exit 1
fi
