#!/usr/bin/env bash
# Sets up the machine, builds the optimised build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# CI treats every compiler warning as an error.
cmake --preset release ${CI:+-DTALUNE_WERROR=ON}
cmake --build --preset release
ctest --preset release
