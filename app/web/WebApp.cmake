# The browser build of the app: gunsim.js, gunsim.wasm and gunsim.data (the assets, packed and
# mounted at /assets) beside our own page, all in the build folder, which any static file server
# can serve. emcc's own page is not used: its minifier needs Debian's python.
target_compile_definitions(gunsim PRIVATE GUNSIM_VERSION="${PROJECT_VERSION}"
                                          GUNSIM_DEFAULT_ASSETS="/assets")
target_sources(gunsim PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TestHooks.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/ShotTiming.cpp)
target_link_libraries(gunsim PRIVATE gunsim_platform_web gunsim_bridge_web)
set_target_properties(gunsim PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(gunsim PRIVATE
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=64MB"
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['callMain','ccall']"
    # SDL's audio calls these from its inline JavaScript, which the linker cannot see. The list is
    # read from a file: its '$' names survive no quoting through CMake, ninja and the shell.
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-functions.json")
# The packed assets change when any asset does.
file(GLOB_RECURSE GUNSIM_WEB_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET gunsim APPEND PROPERTY LINK_DEPENDS ${GUNSIM_WEB_ASSETS})
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
