# The browser build of the app: gunsim.js, gunsim.wasm and gunsim.data (the assets, packed and
# mounted at /assets) beside our own page, all in the build folder, which any static file server
# can serve. emcc's own page is not used: its minifier needs Debian's python.
target_compile_definitions(gunsim PRIVATE GUNSIM_VERSION="${PROJECT_VERSION}"
                                          GUNSIM_DEFAULT_ASSETS="/assets")
target_sources(gunsim PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TestHooks.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/ShotTiming.cpp)
target_link_libraries(gunsim PRIVATE gunsim_platform_web gunsim_bridge_web)
gunsim_web_precompiled(gunsim)
set_target_properties(gunsim PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(gunsim PRIVATE
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=64MB"
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['callMain','ccall']"
    # The player's data folder over IndexedDB, loaded before main (see PlayerData.js).
    "-lidbfs.js"
    "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/PlayerData.js"
    # SDL's audio calls these from its inline JavaScript, which the linker cannot see. The list is
    # read from a file: its '$' names survive no quoting through CMake, ninja and the shell.
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-functions.json")
# The packed assets change when any asset does.
file(GLOB_RECURSE GUNSIM_WEB_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET gunsim APPEND PROPERTY LINK_DEPENDS ${GUNSIM_WEB_ASSETS}
                                                       ${CMAKE_CURRENT_LIST_DIR}/PlayerData.js)

# So do the JavaScript libraries of the platform's browser side.
get_target_property(GUNSIM_WEB_JS_LIBRARIES gunsim_platform_web GUNSIM_JS_LIBRARIES)
set_property(TARGET gunsim APPEND PROPERTY LINK_DEPENDS ${GUNSIM_WEB_JS_LIBRARIES})
# The page and what a phone needs to add it to its home screen: the manifest and the app's icon
# drawn from its SVG at the sizes the manifest and iOS ask for.
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest
               ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)
find_program(GUNSIM_RSVG_CONVERT rsvg-convert REQUIRED)
set(GUNSIM_WEB_ICON ${PROJECT_SOURCE_DIR}/assets/Sprites/AppIcon.svg)
set(GUNSIM_WEB_ICONS)
foreach(icon icon-192:192 icon-512:512 apple-touch-icon:180)
    string(REPLACE ":" ";" icon ${icon})
    list(GET icon 0 name)
    list(GET icon 1 size)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.png
                       COMMAND ${GUNSIM_RSVG_CONVERT} -w ${size} -h ${size}
                               -o ${CMAKE_BINARY_DIR}/${name}.png ${GUNSIM_WEB_ICON}
                       DEPENDS ${GUNSIM_WEB_ICON}
                       COMMENT "The app's icon at ${size} pixels")
    list(APPEND GUNSIM_WEB_ICONS ${name}.png)
endforeach()

# The service worker keeps every file the page needs; it is written after them, since its cache
# is named by their contents.
set(GUNSIM_WEB_OFFLINE_FILES index.html gunsim.js gunsim.wasm gunsim.data manifest.webmanifest
                             ${GUNSIM_WEB_ICONS})
# The link writes gunsim.wasm and gunsim.data with gunsim.js, so depending on the target covers
# them; the page's own files are named.
set(GUNSIM_WEB_PAGE_FILES index.html manifest.webmanifest ${GUNSIM_WEB_ICONS})
list(TRANSFORM GUNSIM_WEB_PAGE_FILES PREPEND ${CMAKE_BINARY_DIR}/)
string(REPLACE ";" "," GUNSIM_WEB_OFFLINE_LIST "${GUNSIM_WEB_OFFLINE_FILES}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
                   COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR}
                           -DFILES=${GUNSIM_WEB_OFFLINE_LIST}
                           -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/sw.js.in
                           -P ${CMAKE_CURRENT_LIST_DIR}/ServiceWorker.cmake
                   DEPENDS gunsim ${GUNSIM_WEB_PAGE_FILES} ${CMAKE_CURRENT_LIST_DIR}/sw.js.in
                           ${CMAKE_CURRENT_LIST_DIR}/ServiceWorker.cmake
                   COMMENT "The service worker for offline starts")
add_custom_target(gunsim_web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
