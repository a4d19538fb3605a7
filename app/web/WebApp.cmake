# The browser build of the app, linked twice from the same code: `gunsim`, the site's, and
# `gunsim-test`, which adds the hooks the browser tests drive the app through (finding a control
# on the canvas, the camera's and torch's questions, a shot's timing, the kept console and what
# the page's address asks to be put in before the app's code). Each becomes a site of its
# own beside the build files: build/web-site, which a server serves as it is, and build/web-test,
# the same page over the test build. emcc's own page is not used: its minifier needs Debian's
# python.
find_program(GUNSIM_PYFTSUBSET pyftsubset REQUIRED)
find_program(GUNSIM_GZIP gzip REQUIRED)
find_program(GUNSIM_BROTLI brotli REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Binaryen's optimiser, run once more over the linked code for size (emcc's own pass leaves
# about 50 KB it finds).
find_program(GUNSIM_WASM_OPT wasm-opt)
set(GUNSIM_SQUEEZE_JSON ${PROJECT_SOURCE_DIR}/tools/web/squeeze_json.py)

# The assets as the browser gets them: the fonts cut to the scripts of the app's nine languages
# (Latin with Vietnamese's letters, Cyrillic, Arabic with its presentation forms) and the
# punctuation, currency and arrows beside them; the JSON files without their whitespace; every
# other file as it is.
set(GUNSIM_WEB_FONT_UNICODES "U+0000-024F,U+0300-036F,U+0400-04FF,U+0600-06FF,U+0750-077F,\
U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+FB50-FDFF,U+FE70-FEFF")
set(GUNSIM_WEB_STAGED_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE GUNSIM_WEB_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets.staged
                   COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/assets
                           -DSTAGED=${GUNSIM_WEB_STAGED_ASSETS}
                           -DSUBSET=${GUNSIM_PYFTSUBSET} -DUNICODES=${GUNSIM_WEB_FONT_UNICODES}
                           -DPYTHON=${Python3_EXECUTABLE} -DSQUEEZE_JSON=${GUNSIM_SQUEEZE_JSON}
                           -P ${CMAKE_CURRENT_LIST_DIR}/StageAssets.cmake
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.staged
                   DEPENDS ${GUNSIM_WEB_ASSETS} ${CMAKE_CURRENT_LIST_DIR}/StageAssets.cmake
                           ${GUNSIM_SQUEEZE_JSON}
                   COMMENT "The assets for the browser, the fonts cut to the app's scripts")
add_custom_target(gunsim_web_assets DEPENDS ${CMAKE_BINARY_DIR}/assets.staged)

get_target_property(GUNSIM_WEB_JS_LIBRARIES gunsim_platform_web GUNSIM_JS_LIBRARIES)

function(gunsim_web_app target)
    target_compile_definitions(${target} PRIVATE GUNSIM_VERSION="${PROJECT_VERSION}"
                                                 GUNSIM_DEFAULT_ASSETS="/assets")
    target_link_libraries(${target} PRIVATE gunsim_root gunsim_platform_web
                                            gunsim_bridge_web)
    gunsim_warnings(${target})
    gunsim_web_precompiled(${target})
    set_target_properties(${target} PROPERTIES SUFFIX ".js"
                                               RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    add_dependencies(${target} gunsim_web_assets)
    target_link_options(${target} PRIVATE
        "SHELL:--preload-file ${GUNSIM_WEB_STAGED_ASSETS}@/assets"
        # For size at the link too: its optimiser goes over the whole program once more.
        "-Oz"
        "SHELL:-s ALLOW_MEMORY_GROWTH=1"
        "SHELL:-s INITIAL_MEMORY=64MB"
        "SHELL:-s ENVIRONMENT=web"
        # The small allocator: the app allocates while it loads and sets up, never on a shot.
        "SHELL:-s MALLOC=emmalloc"
        # Emscripten's stand-in for an old Safari's getContext names WebGLRenderingContext, which
        # a WebKit without WebGL (Lockdown Mode on an iPhone) does not have: the page stopped
        # there instead of drawing in software. The fault it works around needs a WebGL 2 context
        # beside a WebGL 1 one, and the app asks only for WebGL 1.
        "SHELL:-s GL_WORKAROUND_SAFARI_GETCONTEXT_BUG=0"
        # The player's data folder over IndexedDB, loaded before main (see PlayerData.js).
        "-lidbfs.js"
        "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/PlayerData.js")
    if(GUNSIM_WASM_OPT)
        set(code $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.wasm)
        add_custom_command(TARGET ${target} POST_BUILD
                           COMMAND ${GUNSIM_WASM_OPT} -Oz --enable-sign-ext
                                   --enable-mutable-globals --enable-exception-handling ${code}
                                   -o ${code}
                           COMMENT "Binaryen's size pass over ${target}'s code")
    endif()
    # The packed assets change when any asset does, the code when a script linked into it does.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/assets.staged
                 ${CMAKE_CURRENT_LIST_DIR}/PlayerData.js ${GUNSIM_WEB_JS_LIBRARIES})
endfunction()

gunsim_web_app(gunsim)
target_link_options(gunsim PRIVATE "SHELL:-s EXPORTED_RUNTIME_METHODS=['callMain']")

set_target_properties(gunsim_test PROPERTIES OUTPUT_NAME gunsim-test)
gunsim_web_app(gunsim_test)
target_link_options(gunsim_test PRIVATE "SHELL:-s EXPORTED_RUNTIME_METHODS=['callMain','ccall']"
                                        "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/TestConsole.js"
                                        "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/TestPageHooks.js")
set_property(TARGET gunsim_test APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/TestConsole.js ${CMAKE_CURRENT_LIST_DIR}/TestPageHooks.js)

# What a phone needs to add the app to its home screen: the manifest and the app's icon drawn
# from its SVG at the sizes the manifest and iOS ask for, each cut to a palette of 256 colours
# (dithered, a third of the bytes; the picture looks the same).
find_program(GUNSIM_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GUNSIM_PNGQUANT pngquant REQUIRED)
set(GUNSIM_WEB_ICON ${PROJECT_SOURCE_DIR}/assets/Sprites/AppIcon.svg)
set(GUNSIM_WEB_ICONS)
foreach(icon icon-192:192 icon-512:512 apple-touch-icon:180)
    string(REPLACE ":" ";" icon ${icon})
    list(GET icon 0 name)
    list(GET icon 1 size)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.png
                       COMMAND ${GUNSIM_RSVG_CONVERT} -w ${size} -h ${size}
                               -o ${CMAKE_BINARY_DIR}/${name}.drawn.png ${GUNSIM_WEB_ICON}
                       COMMAND ${GUNSIM_PNGQUANT} --speed 1 --strip --force
                               --output ${CMAKE_BINARY_DIR}/${name}.png
                               ${CMAKE_BINARY_DIR}/${name}.drawn.png
                       DEPENDS ${GUNSIM_WEB_ICON}
                       COMMENT "The app's icon at ${size} pixels")
    list(APPEND GUNSIM_WEB_ICONS ${CMAKE_BINARY_DIR}/${name}.png)
endforeach()

# A site: the page, the code and the assets under names made of their contents, the manifest, the
# icons and the service worker, and compressed copies of the large files. It is written after the
# link, since the names and the worker's cache come from the files' contents.
set(GUNSIM_WEB_PAGE_FILES ${CMAKE_CURRENT_LIST_DIR}/index.html
                          ${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest ${GUNSIM_WEB_ICONS}
                          ${CMAKE_CURRENT_LIST_DIR}/sw.js.in
                          ${CMAKE_CURRENT_LIST_DIR}/ServiceWorker.cmake
                          ${CMAKE_CURRENT_LIST_DIR}/Site.cmake)
string(REPLACE ";" "," GUNSIM_WEB_ICON_LIST "${GUNSIM_WEB_ICONS}")
foreach(site gunsim:web-site gunsim_test:web-test)
    string(REPLACE ":" ";" site ${site})
    list(GET site 0 target)
    list(GET site 1 folder)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/../${folder}/sw.js
                       COMMAND ${CMAKE_COMMAND} -DCODE=$<TARGET_FILE:${target}>
                               -DSITE=${CMAKE_BINARY_DIR}/../${folder}
                               -DPAGE=${CMAKE_CURRENT_LIST_DIR} -DICONS=${GUNSIM_WEB_ICON_LIST}
                               -DGZIP=${GUNSIM_GZIP} -DBROTLI=${GUNSIM_BROTLI}
                               -P ${CMAKE_CURRENT_LIST_DIR}/Site.cmake
                       DEPENDS ${target} ${GUNSIM_WEB_PAGE_FILES}
                       COMMENT "The site in build/${folder}")
    add_custom_target(${target}_site ALL DEPENDS ${CMAKE_BINARY_DIR}/../${folder}/sw.js)
endforeach()
