# Sanitizers apply to everything this project compiles, so that a fault in any layer is caught.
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
