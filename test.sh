#!/usr/bin/env bash
# Sets up, builds and runs every test; then the sanitizer build and run
# (build-asan/) and a minute of fuzzing the ship-list reader (build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
scripts/sanitize.sh
scripts/fuzz.sh
