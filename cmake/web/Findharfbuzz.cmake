# HarfBuzz as tools/web/build-deps.sh builds it (one static library, no CMake files of its own),
# for SDL2_ttf's package file, which looks for it by this name.
include(FindPackageHandleStandardArgs)
find_library(harfbuzz_LIBRARY NAMES harfbuzz)
find_path(harfbuzz_INCLUDE_PATH NAMES hb.h PATH_SUFFIXES harfbuzz)
find_package_handle_standard_args(harfbuzz REQUIRED_VARS harfbuzz_LIBRARY harfbuzz_INCLUDE_PATH)
if(harfbuzz_FOUND AND NOT TARGET harfbuzz::harfbuzz)
    add_library(harfbuzz::harfbuzz STATIC IMPORTED)
    set_target_properties(harfbuzz::harfbuzz PROPERTIES
        IMPORTED_LOCATION "${harfbuzz_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${harfbuzz_INCLUDE_PATH}"
        INTERFACE_LINK_LIBRARIES Freetype::Freetype)
endif()
