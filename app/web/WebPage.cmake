# The game as a web page: talune.html with its .js, .wasm and .data (the packed resources).
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp")
add_executable(talune ${WEB_SOURCES})
set_target_properties(talune PROPERTIES SUFFIX ".html")
target_include_directories(talune PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/generated")
target_link_libraries(talune PRIVATE talune_game engine::runtime)

# The resources as the page packs them (the CJK font cut to the characters it needs),
# refreshed on every build; unchanged files are left alone.
set(WEB_PACKED "${CMAKE_BINARY_DIR}/packed-resources")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(web_resources
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/web/pack_resources.py" "${TALUNE_RESOURCES_DIR}" "${WEB_PACKED}"
  COMMENT "Packing the resources for the page"
  VERBATIM)
add_dependencies(talune web_resources)

set(WEB_PAGE_JS "${CMAKE_SOURCE_DIR}/engine/runtime/web/page.js")
set(WEB_SHELL "${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html")
set_property(TARGET talune APPEND PROPERTY LINK_DEPENDS "${WEB_PAGE_JS}" "${WEB_SHELL}")
target_link_options(talune PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s FETCH=1"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s MIN_WEBGL_VERSION=2"
  # Debian has no HTML minifier for Emscripten to call; the page is small as it is.
  "SHELL:-s MINIFY_HTML=0"
  # SDL's browser sound calls these page functions (named in a file: their names start
  # with '$'); autoResumeAudioContext starts the sound at the player's first touch, click
  # or key, as browsers allow no sooner.
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/library_functions.json"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=[ccall]"
  -lidbfs.js
  "SHELL:--pre-js ${WEB_PAGE_JS}"
  "SHELL:--shell-file ${WEB_SHELL}"
  # Fetched once: the browser keeps the packed file in its storage and only fetches it
  # again when its contents change.
  "SHELL:--preload-file ${WEB_PACKED}@/resources"
  --use-preload-cache)
