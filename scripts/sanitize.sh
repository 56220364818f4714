#!/usr/bin/env bash
# Builds the rules and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, no recovery) in build-asan/ and runs them,
# the soak with SOAK_CAREERS careers (1000 by default). Any report fails the
# run. Quiet unless something fails.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-asan"
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DDRENNAR_WINDOW=OFF -DDRENNAR_BENCH=OFF >/dev/null
fi
if ! cmake --build "$BUILD" >"$BUILD/build.log" 2>&1; then
  echo "The sanitizer build failed:" >&2
  cat "$BUILD/build.log" >&2
  exit 1
fi

LOG="$BUILD/sanitize.log"
if ! (cd "$BUILD" &&
  SOAK_CAREERS="${SOAK_CAREERS:-1000}" \
    ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure -j"$(nproc)") >"$LOG" 2>&1; then
  echo "The sanitizer run failed; the report is in $LOG. Its failing part:" >&2
  grep -n -A40 -E "ERROR: AddressSanitizer|runtime error|LeakSanitizer|Failed|FAILED" "$LOG" | head -n 80 >&2
  exit 1
fi
