# Writes the service worker into the build folder: the files it keeps for offline starts, and a
# cache name made of their hashes, so that any change to one of them names a new cache.
#   cmake -DDIR=<build folder> -DFILES=<a,b,...> -DTEMPLATE=<sw.js.in> -P ServiceWorker.cmake
string(REPLACE "," ";" files "${FILES}")
set(hashes "")
set(GUNSIM_WEB_FILES "'./'")
foreach(file IN LISTS files)
    file(SHA256 "${DIR}/${file}" hash)
    string(APPEND hashes "${file}:${hash}\n")
    string(APPEND GUNSIM_WEB_FILES ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 GUNSIM_WEB_VERSION)
configure_file("${TEMPLATE}" "${DIR}/sw.js" @ONLY)
