# The service worker's cache is named by the files it keeps: the same files give the same name
# again, a change to any one of them a new name, so a new build never reuses an old cache.
#   cmake -DSOURCE=<repository> -DWORK=<scratch folder> -P ServiceWorker_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(cache_name out)
    execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${WORK} -DFILES=index.html,gunsim.wasm
                            -DTEMPLATE=${SOURCE}/app/web/sw.js.in
                            -P ${SOURCE}/app/web/ServiceWorker.cmake
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ServiceWorker.cmake failed: ${failed}")
    endif()
    file(STRINGS "${WORK}/sw.js" cache REGEX "^const CACHE = 'gunsim-[0-9a-f]+';$")
    file(STRINGS "${WORK}/sw.js" files REGEX "^const FILES = ")
    if(NOT files MATCHES "^const FILES = \\['\\./', 'index\\.html', 'gunsim\\.wasm'\\]")
        message(FATAL_ERROR "the worker should keep the page and the files named: ${files}")
    endif()
    set(${out} "${cache}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/index.html" "<html>")
file(WRITE "${WORK}/gunsim.wasm" "build 1")
cache_name(first)
cache_name(again)
file(WRITE "${WORK}/gunsim.wasm" "build 2")
cache_name(changed)
file(WRITE "${WORK}/gunsim.wasm" "build 1")
file(WRITE "${WORK}/index.html" "<html lang=en>")
cache_name(pageChanged)

if(first STREQUAL "")
    message(FATAL_ERROR "sw.js names no cache")
endif()
if(NOT again STREQUAL first)
    message(FATAL_ERROR "the same files should name the same cache: ${first} then ${again}")
endif()
if(changed STREQUAL first OR pageChanged STREQUAL first OR pageChanged STREQUAL changed)
    message(FATAL_ERROR "changed files should name a new cache: ${first}, ${changed}, ${pageChanged}")
endif()
