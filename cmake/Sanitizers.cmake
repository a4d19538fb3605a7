# Sanitizers apply to everything this project compiles, so that a fault in any layer is caught.
if(GUNSIM_FUZZ AND NOT GUNSIM_SANITIZER STREQUAL "")
    message(FATAL_ERROR "GUNSIM_FUZZ brings its own sanitizers: leave GUNSIM_SANITIZER empty")
endif()

if(GUNSIM_SANITIZER STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(GUNSIM_SANITIZER STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(NOT GUNSIM_SANITIZER STREQUAL "")
    message(FATAL_ERROR "Unknown GUNSIM_SANITIZER '${GUNSIM_SANITIZER}'")
endif()

if(GUNSIM_FUZZ)
    # Every object gets libFuzzer's coverage instrumentation, or the fuzzer searches blind; only
    # the fuzz targets link the fuzzer's main (fuzz/CMakeLists.txt), so gunsim links as well.
    # clang 14 cannot emit the prologue of UBSan's function-type check for a coroutine in a COMDAT
    # section (an inline or template function, a lambda): the backend fails with "Cannot
    # represent a difference across sections" (llvm-project issue 49689). That one check catches
    # calls through a function pointer cast to the wrong type, which our code never makes, so it
    # is the one left out.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
