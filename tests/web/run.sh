#!/usr/bin/env bash
# Builds the web page (tools/web.sh; the first time also the browser's C libraries) and
# plays it in headless Chromium against the desktop build given.
#   tests/web/run.sh DESKTOP_BINARY
set -euo pipefail
desktop="$(realpath "${1:?the desktop talune binary}")"
cd "$(dirname "$0")/../.."
bash tools/web.sh --build-only
# Debian's interpreter, which has Debian's websocket client.
exec /usr/bin/python3 -W error::ResourceWarning tests/web/test_browser_play.py "$desktop" build/web/app
