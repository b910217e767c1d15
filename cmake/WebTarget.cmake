# The WebAssembly game (scripts/web.sh configures this with Emscripten): `vantorra` becomes
# vantorra.js + vantorra.wasm + vantorra.data in ${CMAKE_BINARY_DIR}/site, beside the page,
# its script, the manifest and the icons. The same script runs the headless game under node.

set(VANTORRA_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(VANTORRA_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
  "The font packed into the page's data (Debian's fonts-wqy-microhei)")
if(NOT EXISTS "${VANTORRA_WEB_FONT}")
  message(FATAL_ERROR "no font at ${VANTORRA_WEB_FONT}: install fonts-wqy-microhei or set VANTORRA_WEB_FONT")
endif()

# Only the command line catches exceptions (CLI11 reports a bad option by throwing); the rest
# is built without exception handling, which in WebAssembly would cost on every call.
set_source_files_properties(src/app/RunOptions.cpp PROPERTIES COMPILE_OPTIONS "-fexceptions")

set_target_properties(vantorra PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${VANTORRA_SITE_DIR}")
target_link_options(vantorra PRIVATE
  -fexceptions
  "SHELL:-s ENVIRONMENT=web,node"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=67108864"
  "SHELL:-s EXPORTED_FUNCTIONS=_main,_malloc,_free,_vantorra_report,_vantorra_locate"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8"
  -lidbfs.js
  -lnodefs.js
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/BrowserStorage.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/DisplayDensity.js"
  "SHELL:--extern-pre-js ${CMAKE_SOURCE_DIR}/web/node-files.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/runtime.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/store-merge.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/lang@${VANTORRA_ASSET_DIR}/lang"
  "SHELL:--preload-file ${VANTORRA_WEB_FONT}@${VANTORRA_PACKED_FONT}")
set_property(TARGET vantorra APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/web/node-files.js" "${CMAKE_SOURCE_DIR}/web/runtime.js"
  "${CMAKE_SOURCE_DIR}/web/store-merge.js"
  "${CMAKE_SOURCE_DIR}/src/platform/web/BrowserStorage.js"
  "${CMAKE_SOURCE_DIR}/src/platform/web/DisplayDensity.js")

# The page and its files, copied beside the game.
file(GLOB VANTORRA_PAGE_FILES CONFIGURE_DEPENDS web/*.html web/*.css web/page.js web/page-text.js web/service-worker.js web/*.webmanifest)
set(VANTORRA_PAGE_OUTPUTS)
foreach(file IN LISTS VANTORRA_PAGE_FILES)
  get_filename_component(name "${file}" NAME)
  add_custom_command(OUTPUT "${VANTORRA_SITE_DIR}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${VANTORRA_SITE_DIR}/${name}"
    DEPENDS "${file}" VERBATIM)
  list(APPEND VANTORRA_PAGE_OUTPUTS "${VANTORRA_SITE_DIR}/${name}")
endforeach()
add_custom_target(vantorra_page ALL DEPENDS ${VANTORRA_PAGE_OUTPUTS})

# The icons: the Icon scene photographed by the game itself, headless under node. This also
# proves at every build that the script runs outside a browser.
find_program(VANTORRA_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
add_custom_command(TARGET vantorra POST_BUILD
  COMMAND "${VANTORRA_NODE}" vantorra.js --headless --scene Icon --window 512x512 --frames 2
          --screenshot icon-512.png
  COMMAND "${VANTORRA_NODE}" vantorra.js --headless --scene Icon --window 192x192 --frames 2
          --screenshot icon-192.png
  WORKING_DIRECTORY "${VANTORRA_SITE_DIR}"
  COMMENT "Drawing the page's icons"
  VERBATIM)
