# The browser build: the game and the draw code on a canvas through WebGL 2, with the page's
# own front-end in place of the SDL window.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS web/*.cpp)
add_executable(boxwork_web ${WEB_SOURCES})
target_link_libraries(boxwork_web PRIVATE game render frontend)
# The fonts, cut down to the characters of the data.
set(WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
file(GLOB_RECURSE WEB_TEXT_SOURCES CONFIGURE_DEPENDS data/*.json boxes/*.json levelzero/*.json)
add_custom_command(OUTPUT ${WEB_FONTS}/NotoSansCJK-SC.otf
  COMMAND ${CMAKE_SOURCE_DIR}/web/fonts.sh ${CMAKE_SOURCE_DIR} ${WEB_FONTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/fonts.sh ${WEB_TEXT_SOURCES})
add_custom_target(web_fonts DEPENDS ${WEB_FONTS}/NotoSansCJK-SC.otf)
add_dependencies(boxwork_web web_fonts)
# Each box's scene fragment, where the box scene's includes look for it.
file(GLOB_RECURSE BOX_FRAGMENTS CONFIGURE_DEPENDS boxes/*.scene.json)
set(WEB_SCENE_FRAGMENTS)
foreach(fragment ${BOX_FRAGMENTS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${fragment})
  list(APPEND WEB_SCENE_FRAGMENTS "SHELL:--preload-file ${fragment}@/${rel}")
endforeach()
set_target_properties(boxwork_web PROPERTIES OUTPUT_NAME boxwork SUFFIX .js)
target_link_options(boxwork_web PRIVATE
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${WEB_FONTS}@/fonts"
  ${WEB_SCENE_FRAGMENTS}
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sENVIRONMENT=web)
# The page's icons, painted from the menu's box face by a build of the painter run in Node.
add_executable(boxwork_icons web/icons/main.cpp)
target_link_libraries(boxwork_icons PRIVATE paint)
target_link_options(boxwork_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
set(WEB_ICONS ${CMAKE_BINARY_DIR}/icon-32.png ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png)
add_custom_command(OUTPUT ${WEB_ICONS}
  COMMAND node ${CMAKE_BINARY_DIR}/boxwork_icons.js ${CMAKE_SOURCE_DIR}/data/pictures/menuBox.json ${CMAKE_BINARY_DIR} 32 192 512
  DEPENDS boxwork_icons ${CMAKE_SOURCE_DIR}/data/pictures/menuBox.json)
# The served folder: the page and its service worker stamped with the build, the files
# precompressed.
set(WEB_PAGE_SOURCES index.html sw.js manifest.webmanifest pack.py)
list(TRANSFORM WEB_PAGE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/web/)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/sw.js
  COMMAND python3 ${CMAKE_SOURCE_DIR}/web/pack.py ${CMAKE_SOURCE_DIR}/web ${CMAKE_BINARY_DIR}
  DEPENDS boxwork_web ${WEB_ICONS} ${WEB_PAGE_SOURCES})
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/sw.js)
