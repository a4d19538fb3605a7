# Packages our web libraries lack CMake files for.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/web)

# The web build (Emscripten). Its sysroot holds none of Debian's header-only libraries, and the
# whole of /usr/include would bring the host's C library in, so only their folders are linked
# into one include folder of the build. spdlog and fmt are used header-only there.
set(GUNSIM_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${GUNSIM_WEB_HOST_HEADERS})
foreach(folder spdlog fmt nlohmann CLI)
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
gunsim_web_headers(CLI11::CLI11)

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
# code catches it, as it does for a damaged save file that the JSON parser rejects.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
