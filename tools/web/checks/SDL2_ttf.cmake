# emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()
# The answers of SDL2_ttf's configure checks, recorded by tools/web/build-deps.sh --record-checks.
set(LIBC_IS_GLIBC "" CACHE INTERNAL "")
