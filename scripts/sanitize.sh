#!/usr/bin/env bash
# Builds the whole tree, the window included, with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, no recovery) in build-asan/ and runs
# every test under them on Qt's offscreen platform: the rules soak with
# SOAK_CAREERS careers (1000 by default) and a short window soak
# (WINDOW_SOAK_PARTS ranges of WINDOW_SOAK_PART_CAREERS careers, 4 x 4).
# Any report fails the run; leaks inside system libraries are suppressed by
# name in scripts/lsan.supp. Quiet unless something fails.
#   scripts/sanitize.sh build   only builds
#   scripts/sanitize.sh test    only runs what was built
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-asan"
STEP="${1:-all}"
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

if [[ "$STEP" != test ]]; then
  if [[ ! -f "$BUILD/build.ninja" ]]; then
    mkdir -p "$BUILD"
    # -O1 with line tables only: quick to build, fast enough to run, and
    # every report names its source lines.
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$FLAGS" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DDRENNAR_BENCH=OFF -DWINDOW_SOAK_PARTS="${WINDOW_SOAK_PARTS:-4}" \
      -DWINDOW_SOAK_PART_CAREERS="${WINDOW_SOAK_PART_CAREERS:-4}" >"$BUILD/configure.log" 2>&1 || {
      cat "$BUILD/configure.log" >&2
      exit 1
    }
  fi
  # The build runs our picture tools, built with the sanitizers too; a leak
  # in a system library they load must not fail the build, so leaks are
  # looked for in the test runs only.
  if ! ASAN_OPTIONS=detect_leaks=0 cmake --build "$BUILD" ${BUILD_JOBS:+-j "$BUILD_JOBS"} \
    >"$BUILD/build.log" 2>&1; then
    echo "The sanitizer build failed:" >&2
    cat "$BUILD/build.log" >&2
    exit 1
  fi
fi
[[ "$STEP" == build ]] && exit 0

# use_tls=0: clang 14's LeakSanitizer crashes ("Tracer caught signal 11")
# reading the dynamic thread-local storage of glibc 2.36, which Qt's image
# plugins bring; what only such storage points to is then suppressed above.
LOG="$BUILD/sanitize.log"
if ! (cd "$BUILD" &&
  SOAK_CAREERS="${SOAK_CAREERS:-1000}" \
    ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1" \
    LSAN_OPTIONS="use_tls=0:suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure -j"${CTEST_JOBS:-$(nproc)}") >"$LOG" 2>&1; then
  echo "The sanitizer run failed; the report is in $LOG. Its failing part:" >&2
  grep -n -A40 -E "ERROR: AddressSanitizer|runtime error|LeakSanitizer|Failed|FAILED" "$LOG" | head -n 80 >&2
  exit 1
fi
