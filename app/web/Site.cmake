# Writes one site of the browser build into its own folder: the page, the code (.js and .wasm)
# and the packed assets (.data) under names made of their contents, so that a server may let
# browsers keep them for good; the manifest and the icons; the service worker, which keeps them
# all; and a gzip and a brotli copy beside the page and each large file, for servers that send
# those.
#   cmake -DCODE=<build/web/gunsim.js> -DSITE=<folder> -DPAGE=<app/web> -DICONS=<a.png,...>
#         -DGZIP=<gzip> -DBROTLI=<brotli> -P Site.cmake
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
get_filename_component(build "${CODE}" DIRECTORY)
get_filename_component(name "${CODE}" NAME_WE)

# A gzip and a brotli copy beside the file, at their best compression.
function(compressed_copies file)
    foreach(compress "${GZIP};-9;-n;-k" "${BROTLI};-q;11;-k")
        execute_process(COMMAND ${compress} "${SITE}/${file}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${compress} on ${file} failed: ${failed}")
        endif()
    endforeach()
endfunction()

set(kept index.html manifest.webmanifest)
foreach(kind js wasm data)
    file(SHA256 "${build}/${name}.${kind}" hash)
    string(SUBSTRING "${hash}" 0 16 hash)
    set(hashed "gunsim.${hash}.${kind}")
    file(COPY_FILE "${build}/${name}.${kind}" "${SITE}/${hashed}")
    compressed_copies("${hashed}")
    string(TOUPPER "${kind}" kind)
    set(GUNSIM_WEB_${kind} "${hashed}")
    list(APPEND kept "${hashed}")
endforeach()

configure_file("${PAGE}/index.html" "${SITE}/index.html" @ONLY)
# The page as served: its script's whole-line comments and every line's indentation left out,
# two fifths of the script, which Lighthouse counted as code left unminified.
file(READ "${SITE}/index.html" page)
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" page "${page}")
string(REGEX REPLACE "\n[ \t]+" "\n" page "${page}")
file(WRITE "${SITE}/index.html" "${page}")
compressed_copies(index.html)
file(COPY_FILE "${PAGE}/manifest.webmanifest" "${SITE}/manifest.webmanifest")
string(REPLACE "," ";" icons "${ICONS}")
foreach(icon IN LISTS icons)
    get_filename_component(file "${icon}" NAME)
    file(COPY_FILE "${icon}" "${SITE}/${file}")
    list(APPEND kept "${file}")
endforeach()

set(DIR "${SITE}")
string(REPLACE ";" "," FILES "${kept}")
set(TEMPLATE "${PAGE}/sw.js.in")
include("${PAGE}/ServiceWorker.cmake")
