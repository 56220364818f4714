#!/usr/bin/env bash
# Builds the ship-list fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it for FUZZ_SECONDS
# (60 by default) on the seed corpus. Quiet unless it finds something.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-fuzz"
SEEDS="$ROOT/tests/fuzz/corpus"

if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT/tests/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if ! cmake --build "$BUILD" >"$BUILD/build.log" 2>&1; then
  echo "The fuzzer build failed:" >&2
  cat "$BUILD/build.log" >&2
  exit 1
fi

# New inputs go to the build's own corpus; the committed seeds are only read.
mkdir -p "$BUILD/corpus"
LOG="$BUILD/fuzz.log"
if ! "$BUILD/ship_list_fuzz" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$BUILD/" "$BUILD/corpus" "$SEEDS" >"$LOG" 2>&1; then
  echo "The ship-list fuzzer found a fault; the input is under $BUILD/ (crash-*, timeout-*)." >&2
  echo "Replay: $BUILD/ship_list_fuzz <input>. The last lines of $LOG:" >&2
  tail -n 40 "$LOG" >&2
  exit 1
fi
