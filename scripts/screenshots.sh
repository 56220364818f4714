#!/usr/bin/env bash
# Renders the README's pictures of the window (at sea, in combat, the
# journal) into docs/screenshots/, with Qt's offscreen platform.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
DRENNAR_TARGETS="window_screenshot_test"
source scripts/setup.sh
mkdir -p docs/screenshots
(cd tests && DRENNAR_SCREENSHOT_DIR="$ROOT/docs/screenshots" QT_QPA_PLATFORM=offscreen \
  ../build/bin/window_screenshot_test --gtest_brief=1)
