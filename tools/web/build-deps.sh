#!/usr/bin/env bash
# Builds the C libraries the web build links (SDL2, SDL2_ttf with FreeType and HarfBuzz,
# SDL2_image, FriBidi) to WebAssembly from Debian's source packages, because Debian's Emscripten
# cannot fetch its own ports. Only what the app uses is built: SDL's video and events without
# threads or audio (the page plays through Web Audio, so neither SDL's audio nor SDL_mixer is
# built); PNG (stb_image) and SVG in the image loader; HarfBuzz as its single-file build.
#
# The result is kept outside the tree, keyed by the source versions, the compiler and this script,
# so a second run (and every worktree) skips it. Prints the prefix on its last line.
#   tools/web/build-deps.sh [--record-checks] [jobs]
#
# CMake's configure checks link a program with emcc each, about a second apiece: they were most of
# a cold build. Their answers for one Emscripten are kept in tools/web/checks/<library>.cmake and
# given to CMake as an initial cache, so no check runs again. Under another emcc the checks run;
# --record-checks (after a change of emcc or of a library's options) runs them all and writes
# their answers there anew.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
record_checks=false
if [ "${1:-}" = "--record-checks" ]; then
    record_checks=true
    shift
fi
jobs="${1:-$(nproc 2>/dev/null || echo 2)}"
compiler="$(emcc --version | head -1)"
sources=(libsdl2 libsdl2-ttf libsdl2-image fribidi freetype harfbuzz)

# apt-get source needs deb-src entries for the suites the machine installs from; Debian's images
# ship deb entries only, so the same suites are added as sources once (root or sudo).
ensure_deb_src() {
    apt-get source --print-uris -q libsdl2 >/dev/null 2>&1 && return 0
    local sudo="" list=/etc/apt/sources.list.d/gunsim-deb-src.sources
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "web deps: adding Debian's source entries as $list" >&2
    sed -n 's/^Types: deb$/Types: deb-src/p; /^\(URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' \
        /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
    $sudo apt-get update -q >/dev/null
}
ensure_deb_src

# The .dsc names carry the versions apt would fetch; asking costs no download.
dscs="$(apt-get source --print-uris -q "${sources[@]}" 2>/dev/null | grep -o "'[^']*\.dsc'" | tr -d "'")"
if [ "$(echo "$dscs" | grep -c .)" -ne "${#sources[@]}" ]; then
    echo "web deps: apt has no source for every package (a deb-src entry for the suite is needed):" >&2
    echo "$dscs" >&2
    exit 1
fi
key="$( (echo "$dscs"; echo "$compiler"; cat "$0") | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/gunsim-web"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ] && ! $record_checks; then
    echo "$prefix"
    exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/gunsim-web-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
started=$SECONDS
log() { echo "web deps: $* ($((SECONDS - started)) s)" >&2; }

cd "$work"
log "fetching ${sources[*]}"
apt-get source -q --download-only "${sources[@]}" >/dev/null 2>&1
for archive in *.orig.tar.*; do
    tar xf "$archive"
done
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# The optimisation (for size: the browser downloads the code) goes into the release flags only:
# CMake's configure checks link a program each, and an optimised link costs twice as long.
optimise=(-DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG")
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The checks' answers from a library's configure cache: each check leaves an internal entry under
# a comment "//Have ..." (an include, symbol, function or library) or "//Test ..." (a source that
# compiles, a compiler flag), found or not.
record_checks_of() { # library name, build dir
    local checks="$here/checks/$1.cmake" answers
    answers="$(awk '/^\/\/(Have|Test) / { checked = 1; next }
             checked && /^[A-Za-z0-9_]+:INTERNAL=/ {
                 name = $0; sub(/:INTERNAL=.*/, "", name)
                 value = $0; sub(/^[^=]*=/, "", value)
                 printf "set(%s \"%s\" CACHE INTERNAL \"\")\n", name, value
             }
             { checked = 0 }' "$2/CMakeCache.txt" | sort)"
    rm -f "$checks"
    [ -n "$answers" ] || return 0
    {
        echo "# $compiler"
        echo "# The answers of $1's configure checks, recorded by tools/web/build-deps.sh --record-checks."
        echo "$answers"
    } >"$checks"
    log "recorded $(echo "$answers" | wc -l) checks of $1 in $checks"
}

# The recorded answers, when they were recorded with this emcc (a library without checks has
# none).
recorded_checks() { # library name
    local checks="$here/checks/$1.cmake"
    $record_checks || [ ! -f "$checks" ] && return 0
    if [ "$(head -1 "$checks")" = "# $compiler" ]; then
        echo "-C$checks"
    else
        log "$1: its checks were recorded with another emcc, so they run"
    fi
}

cmake_build() { # library name, source dir, then options
    local name=$1 dir=$2
    shift 2
    local preset
    preset="$(recorded_checks "$name")"
    emcmake cmake ${preset:+"$preset"} -S "$dir" -B "$dir/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "${optimise[@]}" "$@" >"$dir/_configure.log" 2>&1 ||
        { cat "$dir/_configure.log" >&2; return 1; }
    ! $record_checks || record_checks_of "$name" "$dir/_build"
    cmake --build "$dir/_build" -j "$jobs" >"$dir/_build.log" 2>&1 || { tail -50 "$dir/_build.log" >&2; return 1; }
    cmake --install "$dir/_build" >/dev/null
}

# SDL's software renderer draws into a window surface of the window's CSS size, wrapped around a
# framebuffer of that size, which its update puts into the top left corner of a canvas of the
# device's pixels; and it reports that size as its output while it has no surface (after every
# resize). Without WebGL, on a high-density screen, the picture filled a corner and the app laid
# out for it while touches were read for the whole canvas. The framebuffer, the surface and the
# output take the canvas's own pixels instead, as WebGL's drawing buffer does.
patch_sdl() { # file, a text in it, its replacement
    local file
    file="$(src SDL2)/$1"
    grep -qF "$2" "$file" || { echo "web deps: $1 no longer holds: $2" >&2; exit 1; }
    OLD="$2" NEW="$3" perl -pi -e 's/\Q$ENV{OLD}\E/$ENV{NEW}/' "$file"
}
patch_sdl src/video/emscripten/SDL_emscriptenframebuffer.c "SDL_GetWindowSize(window, &w, &h);" \
    "SDL_GetWindowSizeInPixels(window, &w, &h);"
patch_sdl src/video/SDL_video.c \
    "return SDL_CreateRGBSurfaceFrom(pixels, window->w, window->h, bpp, pitch," \
    "int pixel_w, pixel_h; SDL_GetWindowSizeInPixels(window, &pixel_w, &pixel_h);
    return SDL_CreateRGBSurfaceFrom(pixels, pixel_w, pixel_h, bpp, pitch,"
patch_sdl src/render/software/SDL_render_sw.c "SDL_GetWindowSize(renderer->window, w, h);" \
    "SDL_GetWindowSizeInPixels(renderer->window, w, h);"

# Nothing in the app makes a YUV texture or asks for run-length encoded surfaces, so SDL's own
# switches leave those converters and blitters out.
log "SDL2"
cmake_build SDL2 "$(src SDL2)" -DCMAKE_C_FLAGS="-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_AUDIO=OFF -DSDL_DISKAUDIO=OFF \
    -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_SYSTEM_ICONV=OFF

log "FreeType"
cmake_build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON

# HarfBuzz hands each function's whole signature (__PRETTY_FUNCTION__) to its tracing, which is
# off; at -Os those calls stay out of line, so 160 KB of signatures stayed in the code's data.
# They are made empty, and its assertions (with the build folder's paths) are left out. Its own
# switches leave out what shaping the app's one TrueType font through SDL_ttf never reaches:
# Apple's tables, CFF outlines, colour and bitmap glyphs, variations, vertical text, maths,
# drawing outlines (FreeType draws them), glyph names and the buffer's debugging aids; and threads,
# which the page has none of.
hb_unused=(AAT BITMAP COLOR CFF MATH META VAR VERTICAL DRAW BUFFER_SERIALIZE BUFFER_VERIFY
    LAYOUT_COLLECT_GLYPHS OT_FONT_GLYPH_NAMES STYLE LEGACY BORING_EXPANSION OT_SHAPE_FRACTIONS NAME
    FACE_COLLECT_UNICODES LAYOUT_FEATURE_PARAMS SUBSET_LAYOUT MT)
log "HarfBuzz (single file)"
hb="$(src harfbuzz)"
em++ -Os -DNDEBUG '-D__PRETTY_FUNCTION__=""' "${hb_unused[@]/#/-DHB_NO_}" -std=c++11 \
    -fno-exceptions -fno-rtti -DHAVE_FREETYPE -I"$prefix/include/freetype2" \
    -c "$hb/src/harfbuzz.cc" -o "$work/harfbuzz.o"
emar rcs "$prefix/lib/libharfbuzz.a" "$work/harfbuzz.o"
mkdir -p "$prefix/include/harfbuzz"
cp "$hb"/src/hb.h "$hb"/src/hb-[a-z]*.h "$prefix/include/harfbuzz/"

log "FriBidi"
fb="$(src fribidi)"
version="$(basename "$fb" | sed 's/^fribidi-//')"
IFS=. read -r major minor micro <<<"$version"
sed -e "s/@configure_input@/generated by gunsim's web build/" -e 's/@PACKAGE@/fribidi/' \
    -e 's/@PACKAGE_NAME@/GNU FriBidi/' -e 's/@PACKAGE_BUGREPORT@//' \
    -e "s/@FRIBIDI_VERSION@/$version/" -e "s/@FRIBIDI_MAJOR_VERSION@/$major/" \
    -e "s/@FRIBIDI_MINOR_VERSION@/$minor/" -e "s/@FRIBIDI_MICRO_VERSION@/$micro/" \
    -e 's/@FRIBIDI_INTERFACE_VERSION@/4/' -e 's/@SIZEOF_INT@/4/' \
    -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//' "$fb/lib/fribidi-config.h.in" >"$fb/lib/fribidi-config.h"
mkdir -p "$work/fribidi-obj" "$prefix/include/fribidi"
for c in "$fb"/lib/*.c; do
    emcc -Os -DFRIBIDI_LIB_STATIC -DHAVE_STRINGIZE -DHAVE_STRING_H -DHAVE_STDLIB_H -DHAVE_MEMORY_H -I"$fb/lib" -c "$c" \
        -o "$work/fribidi-obj/$(basename "$c" .c).o"
done
emar rcs "$prefix/lib/libfribidi.a" "$work"/fribidi-obj/*.o
cp "$fb"/lib/fribidi*.h "$prefix/include/fribidi/"
cat >"$prefix/lib/pkgconfig/fribidi.pc" <<EOF
prefix=$prefix
Name: fribidi
Description: Unicode bidirectional algorithm
Version: $version
Cflags: -I\${prefix}/include/fribidi -DFRIBIDI_LIB_STATIC
Libs: -L\${prefix}/lib -lfribidi
EOF

log "SDL2_ttf"
cmake_build SDL2_ttf "$(src SDL2_ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON \
    -Dharfbuzz_LIBRARY="$prefix/lib/libharfbuzz.a" -Dharfbuzz_INCLUDE_PATH="$prefix/include/harfbuzz"

log "SDL2_image"
image_off=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do
    image_off+=("-DSDL2IMAGE_$format=OFF")
done
cmake_build SDL2_image "$(src SDL2_image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    "${image_off[@]}"

echo "$dscs" >"$prefix/versions.txt"
touch "$prefix/.complete"
log "done in $prefix"
echo "$prefix"
