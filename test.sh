#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build (build/) and all its
# tests; the whole tree with the sanitizers and its tests (build-asan/,
# scripts/sanitize.sh); the ship-list fuzzer, a fixed seed over the committed
# corpus (build-fuzz/, scripts/fuzz.sh). The normal build comes first on all
# cores; the sanitizer build then shares them with the normal tests, and the
# small fuzzer runs beside everything. The last two are quiet unless they fail.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh --packages-only

mkdir -p build-asan build-fuzz
BUILD_JOBS=2 scripts/fuzz.sh >build-fuzz/test.out 2>&1 &
FUZZ=$!
SANITIZE=""
failed=0
if source scripts/setup.sh; then
  scripts/sanitize.sh >build-asan/test.out 2>&1 &
  SANITIZE=$!
  (cd build && ctest --output-on-failure -j"$(nproc)") || failed=1
else
  failed=1
fi
for job in "$SANITIZE:build-asan" "$FUZZ:build-fuzz"; do
  [[ -n "${job%%:*}" ]] || continue
  if ! wait "${job%%:*}"; then
    cat "${job#*:}/test.out" >&2
    failed=1
  fi
done
exit "$failed"
