#!/usr/bin/env bash
# Builds the game as a web page and serves it on this machine for a browser:
#   bash tools/web.sh [--build-only] [--port N]
# The C libraries are built with Emscripten once into ${XDG_CACHE_HOME:-~/.cache}/talune-web
# (about 10 minutes the first time), then the game into build/web/app: talune.html with its
# .js, .wasm and .data (the packed resources). Without --build-only the page is served on
# http://127.0.0.1:PORT/talune.html until interrupted.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) echo "usage: tools/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

bash tools/setup.sh
export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/talune-web/emscripten-cache"
export NODE_PATH=/usr/share/nodejs
TALUNE_WEB_LIBS="$(bash tools/web/build_libraries.sh)"
export TALUNE_WEB_LIBS
cmake --preset web ${CI:+-DTALUNE_WERROR=ON} >/dev/null
cmake --build --preset web
python3 tools/web/download_sizes.py build/web/app

if [ "$build_only" = 1 ]; then
  exit 0
fi
echo "Talune: http://127.0.0.1:$port/talune.html (Ctrl-C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/app
