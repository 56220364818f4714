#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
# The game and what it reads: the ship list and the background pictures.
DRENNAR_TARGETS="drennar backgrounds"
source scripts/setup.sh
exec build/bin/drennar
