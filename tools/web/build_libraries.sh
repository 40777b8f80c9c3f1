#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2 with image, mixer and ttf, FreeType,
# HarfBuzz, FriBidi, SQLite, Box2D, libjpeg) from Debian's source packages with Emscripten, once,
# into a cache folder outside the repository. The folder is named after the source versions
# and this script, so a new version or a changed recipe builds afresh and an unchanged one
# is reused as it is. Prints the folder the libraries are installed in (the prefix).
#
# SDL2_image decodes pictures with its built-in stb_image (PNG and JPEG; PNG screenshots
# through its built-in miniz) and SDL2_mixer Ogg Vorbis with its built-in stb_vorbis, so
# libpng, zlib, libogg and libvorbis are not needed in the browser; libjpeg is, for the
# engine's own reading of JPEGs at a fraction of their size.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/talune-web"
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype harfbuzz fribidi sqlite3 box2d libjpeg-turbo)
jobs="${TALUNE_WEB_JOBS:-$(nproc)}"

export EM_CACHE="$cache/emscripten-cache"
export NODE_PATH=/usr/share/nodejs
log() { echo "build_libraries: $*" >&2; }

# The Debian archive's source lines, which apt-get source needs.
src_list=/etc/apt/sources.list.d/talune-deb-src.sources
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm bookworm-updates" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" | $SUDO tee "$src_list" >/dev/null
  $SUDO apt-get update -qq
fi

versions=""
for p in "${sources[@]}"; do
  v="$(apt-cache showsrc "$p" | awk '/^Version:/ {print $2; exit}')"
  [ -n "$v" ] || { log "no source package $p"; exit 1; }
  versions+="$p=$v "
done
key="$( (echo "$versions"; emcc --version | head -1; cat "${BASH_SOURCE[0]}") | sha256sum | cut -c1-16)"
prefix="$cache/libs-$key"
# One build at a time: two test runs at once would build into the same folder.
mkdir -p "$cache"
exec 9>"$cache/build.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# Emscripten's own cache of system libraries is read-only in Debian's package: a writable
# copy lets it add what a link asks for.
if [ ! -d "$EM_CACHE/sysroot" ]; then
  mkdir -p "$EM_CACHE"
  cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/downloads" "$prefix"
log "building $versions into $prefix"
(cd "$work/downloads" && apt-get source -qq --download-only "${sources[@]}" >/dev/null)
unpack() {  # unpack NAME: the source with Debian's patches applied; prints its folder
  local dsc
  dsc="$(ls "$work/downloads/$1"_*.dsc)"
  dpkg-source --no-check -x "$dsc" "$work/src/$1" >/dev/null
  echo "$work/src/$1"
}
mkdir -p "$work/src"

flags="-O2"
cmake_web() {  # cmake_web SOURCE BUILD [options]: configure, build and install for the browser
  local src="$1" build="$2"; shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 || { tail -40 "$build.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -40 "$build.log" >&2; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1
}

log "SDL2"
cmake_web "$(unpack libsdl2)" "$work/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
log "SDL2_image"
cmake_web "$(unpack libsdl2-image)" "$work/b-image" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
log "SDL2_mixer"
cmake_web "$(unpack libsdl2-mixer)" "$work/b-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON
log "FreeType"
cmake_web "$(unpack freetype)" "$work/b-freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
log "HarfBuzz"
cmake_web "$(unpack harfbuzz)" "$work/b-harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
log "SDL2_ttf"
cmake_web "$(unpack libsdl2-ttf)" "$work/b-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
log "Box2D"
cmake_web "$(unpack box2d)" "$work/b-box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

log "libjpeg"
# CMake's size probe misreads a WebAssembly object, so the size of size_t is given.
cmake_web "$(unpack libjpeg-turbo)" "$work/b-jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
  -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4

log "FriBidi"
fribidi="$(unpack fribidi)"
# Its configure knows no wasm host; a 32-bit host of the same C model makes it cross-compile.
(cd "$fribidi" && emconfigure ./configure --host=i686-pc-linux-gnu --build="$(uname -m)-pc-linux-gnu" --prefix="$prefix" --disable-shared \
  --enable-static --disable-docs CFLAGS="$flags" >"$work/fribidi.log" 2>&1 &&
  emmake make -C lib -j "$jobs" >>"$work/fribidi.log" 2>&1 && emmake make -C lib install >>"$work/fribidi.log" 2>&1 &&
  install -m 644 fribidi.pc "$prefix/lib/pkgconfig/") || { tail -40 "$work/fribidi.log" >&2; exit 1; }

log "SQLite"
sqlite="$(unpack sqlite3)"
# The single-file form of SQLite is generated by its own build on the host (with tclsh),
# then compiled for the browser without threads, extension loading or the write-ahead log,
# which needs shared memory between processes that the page's file system does not have
# (asked for, the log mode stays the rollback journal).
(cd "$sqlite" && ./configure >"$work/sqlite.log" 2>&1 && make sqlite3.c >>"$work/sqlite.log" 2>&1 &&
  emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c sqlite3.c -o sqlite3.o &&
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && install -m 644 sqlite3.h sqlite3ext.h "$prefix/include/") ||
  { tail -40 "$work/sqlite.log" >&2; exit 1; }

rm -rf "$work"
touch "$prefix/.complete"
log "done"
echo "$prefix"
