#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfribidi-dev libfribidi-bin libsqlite3-dev sqlite3 libcurl4-openssl-dev libssl-dev
  libbox2d-dev libespeak-ng-dev libjpeg62-turbo-dev
  dpkg-dev file desktop-file-utils appstream
  libmicrohttpd-dev libpq-dev postgresql wrk gnuplot-nox
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-roboto fonts-noto-core fonts-noto-cjk
  xvfb xauth fonts-dejavu-core librsvg2-bin sox vorbis-tools graphviz imagemagick pngquant gettext
  # the web page: Emscripten, the source packages of its C libraries (dpkg-dev; tcl builds
  # SQLite's single file), the CJK font cut (fonttools), and Chromium with a driver for its tests
  emscripten dpkg-dev tcl python3-fonttools chromium python3-websocket
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The CJK font collection is copied from its Debian package rather than committed.
bash "$(dirname "${BASH_SOURCE[0]}")/assets/install_fonts.sh"
