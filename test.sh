#!/usr/bin/env bash
# Sets up, builds and runs every test. Three builds run side by side, each
# followed by its runs: the normal build (build/) and all its tests; the
# whole tree with the sanitizers (build-asan/, scripts/sanitize.sh); and the
# ship-list fuzzer, a fixed seed over the committed corpus (build-fuzz/,
# scripts/fuzz.sh). The last two are quiet unless they fail.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh --packages-only

JOBS="$(nproc)"
export BUILD_JOBS=$((JOBS / 2 + 1))
mkdir -p build-asan build-fuzz
scripts/sanitize.sh >build-asan/test.out 2>&1 &
SANITIZE=$!
scripts/fuzz.sh >build-fuzz/test.out 2>&1 &
FUZZ=$!

failed=0
if ! source scripts/setup.sh; then
  failed=1
elif ! (cd build && ctest --output-on-failure -j"$JOBS"); then
  failed=1
fi
for job in "$SANITIZE:build-asan" "$FUZZ:build-fuzz"; do
  if ! wait "${job%%:*}"; then
    cat "${job#*:}/test.out" >&2
    failed=1
  fi
done
exit "$failed"
