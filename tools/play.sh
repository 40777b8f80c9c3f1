#!/usr/bin/env bash
# Sets up the machine, builds the game and opens it in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release --target talune
exec build/release/app/talune "$@"
