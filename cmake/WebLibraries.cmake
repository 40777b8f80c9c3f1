# The browser build links the C libraries that tools/web/build_libraries.sh built with
# Emscripten into TALUNE_WEB_LIBS, under the same target names the desktop build takes
# from pkg-config and CMake's own modules, so the engine's modules link alike in both.
# tools/web.sh names the folder for every build: a new recipe or source version is a new folder.
if(DEFINED ENV{TALUNE_WEB_LIBS})
  set(TALUNE_WEB_LIBS "$ENV{TALUNE_WEB_LIBS}" CACHE PATH "Prefix of the C libraries built for the browser" FORCE)
endif()
if(NOT EXISTS "${TALUNE_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in TALUNE_WEB_LIBS='${TALUNE_WEB_LIBS}': build them with tools/web.sh")
endif()

function(web_library target)
  cmake_parse_arguments(LIB "" "" "FILES;INCLUDES;DEPENDS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM LIB_FILES PREPEND "${TALUNE_WEB_LIBS}/lib/")
  list(TRANSFORM LIB_INCLUDES PREPEND "${TALUNE_WEB_LIBS}/include/")
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${LIB_FILES};${LIB_DEPENDS}"
    INTERFACE_INCLUDE_DIRECTORIES "${TALUNE_WEB_LIBS}/include;${LIB_INCLUDES}")
endfunction()

web_library(PkgConfig::SDL2 FILES libSDL2.a INCLUDES SDL2)
web_library(PkgConfig::SDL2_IMAGE FILES libSDL2_image.a DEPENDS PkgConfig::SDL2)
web_library(PkgConfig::SDL2_MIXER FILES libSDL2_mixer.a DEPENDS PkgConfig::SDL2)
web_library(PkgConfig::SDL2_TTF FILES libSDL2_ttf.a libharfbuzz.a libfreetype.a DEPENDS PkgConfig::SDL2)
web_library(PkgConfig::FRIBIDI FILES libfribidi.a INCLUDES fribidi)
web_library(SQLite::SQLite3 FILES libsqlite3.a)
web_library(box2d::box2d FILES libbox2d.a)
web_library(JPEG::JPEG FILES libjpeg.a)
# The page runs on one thread: nothing links a thread library.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# C++ exceptions are part of the engine's error handling; Emscripten leaves them out unless asked.
add_compile_options(-fexceptions)
# The coroutines come from std::experimental in that library (cmake/web-compat/coroutine).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# What Emscripten's older C++ library lacks of C++20 (see the headers there).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
