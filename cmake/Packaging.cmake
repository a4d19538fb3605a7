# The program as people get it: the binary in bin/, its assets in share/gunsim/ (where the binary
# looks first), a desktop entry with the app icon, and a Debian package of all of it.
include(GNUInstallDirs)

install(TARGETS gunsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gunsim/assets)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/gunsim.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon follows the SVG when rsvg-convert is at hand at install time; otherwise the PNG
# rendered from it once and committed serves.
set(GUNSIM_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/Sprites/AppIcon.svg)
set(GUNSIM_ICON_PNG ${CMAKE_BINARY_DIR}/packaging/gunsim.png)
find_program(GUNSIM_RSVG_CONVERT rsvg-convert)
install(CODE "
    file(MAKE_DIRECTORY \"${CMAKE_BINARY_DIR}/packaging\")
    set(rendered 1)
    if(EXISTS \"${GUNSIM_RSVG_CONVERT}\")
        execute_process(COMMAND \"${GUNSIM_RSVG_CONVERT}\" -w 256 -h 256
                                -o \"${GUNSIM_ICON_PNG}\" \"${GUNSIM_ICON_SVG}\"
                        RESULT_VARIABLE rendered)
    endif()
    if(NOT rendered EQUAL 0)
        file(COPY_FILE \"${PROJECT_SOURCE_DIR}/packaging/gunsim.png\" \"${GUNSIM_ICON_PNG}\")
    endif()
")
install(FILES ${GUNSIM_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# `cpack` packs what is built: ./dev package builds the program first, so installing need not
# build the tests and benchmarks too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gunsim)
set(CPACK_PACKAGE_VENDOR "gunsim")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gun sound simulator")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Pick a firearm or a stun gun from a grid and hold or tap the fire area: every shot "
       "plays the gun's own sound with a muzzle effect and a flash. Locked guns are unlocked "
       "by watching a rewarded video. In nine languages.")
set(CPACK_PACKAGE_CONTACT "gunsim developers <gunsim@localhost>" CACHE STRING
    "The maintainer named in the Debian package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The SDL, spdlog, fmt and FriBidi libraries the binary links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Only `gunsim --bridge java` needs a Java runtime, which it finds when it runs.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS default-jre-headless)
include(CPack)
