#!/usr/bin/env bash
# Starts the game's web endpoint for local play: talune-server on 127.0.0.1 with the sample
# rules, its reports in out/server. Installs and builds what is missing first. The game's
# build settings point at 127.0.0.1:8090, so `bash tools/play.sh` (or build/release/app/talune)
# in another terminal reports to it; TALUNE_SERVER_PORT=N serves on another port, which the
# game then takes with --setting web_endpoint=http://127.0.0.1:N.
# Ctrl+C stops it after answering the requests under way.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${TALUNE_SERVER_PORT:-8090}"
bash tools/setup.sh
if [ ! -f build/release/build.ninja ]; then
  cmake --preset release
fi
cmake --build --preset release --target talune-server
mkdir -p out/server
exec build/release/server/talune-server --listen "127.0.0.1:${port}" --data-dir out/server \
  --rules server/sample_rules.conf
