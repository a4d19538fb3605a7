# One library per folder of our code: `gunsim_module(platform/scene USES platform/base)` builds
# src/platform/scene/*.cpp into gunsim_platform_scene, linked with the modules it uses. The USES
# list is the folder's whole set of allowed includes: tools/check_includes.py reads these calls
# and fails on an include of a folder the list does not name.
function(gunsim_module name)
    cmake_parse_arguments(PARSE_ARGV 1 M "" "DIR" "USES;LIBS")
    if(NOT M_DIR)
        set(M_DIR ${PROJECT_SOURCE_DIR}/src/${name})
    endif()
    string(REPLACE "/" "_" target "gunsim_${name}")
    file(GLOB sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(use ${M_USES})
        string(REPLACE "/" "_" used "gunsim_${use}")
        target_link_libraries(${target} PUBLIC ${used})
    endforeach()
    target_link_libraries(${target} PUBLIC ${M_LIBS})
    gunsim_warnings(${target})
    if(EMSCRIPTEN)
        gunsim_web_precompiled(${target})
    endif()
endfunction()
