# Packages our web libraries lack CMake files for.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/web)

# The web build (Emscripten). Its sysroot holds none of Debian's header-only libraries, and the
# whole of /usr/include would bring the host's C library in, so only their folders are linked
# into one include folder of the build. spdlog and fmt are used header-only there.
set(GUNSIM_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${GUNSIM_WEB_HOST_HEADERS})
foreach(folder spdlog fmt nlohmann)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "web build: /usr/include/${folder} is missing (its -dev package)")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${GUNSIM_WEB_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()

function(gunsim_web_headers target)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${GUNSIM_WEB_HOST_HEADERS})
    target_compile_definitions(${target} INTERFACE ${ARGN})
endfunction()
gunsim_web_headers(fmt::fmt FMT_HEADER_ONLY)
gunsim_web_headers(spdlog::spdlog SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY
                   SPDLOG_NO_THREAD_ID)
gunsim_web_headers(nlohmann_json::nlohmann_json)

# A static file server sends no cross-origin isolation headers, so the browser build has no
# shared memory and no threads: the hub and the save store run from the main loop.
add_compile_definitions(GUNSIM_SINGLE_THREAD)

# SDL2_image decodes PNG with its built-in stb_image here, yet its package file asks for libpng
# whenever PNG is on; an empty target answers it.
add_library(PNG::PNG INTERFACE IMPORTED GLOBAL)

# LLVM 14 warns that its own <experimental/coroutine> goes away in LLVM 15; it is all its libc++
# has (platform/base/Coroutine.h picks it).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Emscripten leaves C++ exceptions uncatchable unless asked: a throw would end the app where our
# code catches it, as it does for a damaged save file that the JSON parser rejects. WebAssembly's
# own exceptions (every browser since 2022) cost far less code than Emscripten's JavaScript ones,
# which wrap every call that may throw; Emscripten's cache has libc++ built for them.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Most of a cold browser build is every file parsing the same headers again: nlohmann-json (half
# of the files) and the standard library's heaviest (nearly all). They are compiled once, into the
# header of one target that every module and the app reuse. Only here: the native builds keep
# each file's own includes honest.
# ccache takes a file compiled with a precompiled header only when the header carries no time
# stamp of its own and ccache is told that its macros and time stamps are safe.
if(GUNSIM_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                    ${GUNSIM_CCACHE})
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-precompiled.cpp CONTENT "")
add_library(gunsim_web_precompiled STATIC ${CMAKE_BINARY_DIR}/web-precompiled.cpp)
target_link_libraries(gunsim_web_precompiled PRIVATE nlohmann_json::nlohmann_json)
gunsim_warnings(gunsim_web_precompiled)
target_precompile_headers(gunsim_web_precompiled PRIVATE
    <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <string>
    <unordered_map> <variant> <vector> <nlohmann/json.hpp>)
target_compile_options(gunsim_web_precompiled PRIVATE "SHELL:-Xclang -fno-pch-timestamp")

function(gunsim_web_precompiled target)
    target_precompile_headers(${target} REUSE_FROM gunsim_web_precompiled)
endfunction()
