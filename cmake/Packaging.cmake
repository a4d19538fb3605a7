# The program as people get it: the binary in bin/, its assets in share/gunsim/ (where the binary
# looks first), a desktop entry with the app icon, and a Debian package of all of it.
include(GNUInstallDirs)

# A game's program goes to /usr/games, as Debian's policy has it; the program finds its assets
# beside it in ../share/gunsim either way.
install(TARGETS gunsim RUNTIME DESTINATION games)
# The font comes from the system (fonts-dejavu-core) through a link, not as a second copy.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gunsim/assets
        PATTERN "DejaVuSans.*" EXCLUDE)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
# Relative, as Debian wants links within /usr: from share/gunsim/assets/Fonts to share/fonts.
file(CREATE_LINK ../../../fonts/truetype/dejavu/DejaVuSans.ttf
     ${CMAKE_BINARY_DIR}/packaging/DejaVuSans.ttf SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/DejaVuSans.ttf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/gunsim/assets/Fonts)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/gunsim.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/gunsim.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/Sprites/AppIcon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME gunsim.svg)

# Debian wants the manual page and the changelog compressed, without a time stamp.
find_program(GUNSIM_GZIP gzip REQUIRED)
foreach(doc gunsim.6 changelog)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
                       COMMAND ${GUNSIM_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/${doc}
                               > ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
                       DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc})
endforeach()
add_custom_target(gunsim_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/gunsim.6.gz
                                          ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/gunsim.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack` packs what is built: ./dev package builds the program first, so installing need not
# build the tests and benchmarks too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gunsim)
set(CPACK_PACKAGE_VENDOR "gunsim")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gun Sound Simulator: real gun and stun gun sounds")
# Lines of at most 80 characters, as Debian's control file wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Pick a firearm or a stun gun from a grid and hold or tap the fire area:\n"
       "every shot plays the gun's own sound with a muzzle effect and a flash.\n"
       "Locked guns are unlocked by watching a short demo video. In nine languages.")
set(GUNSIM_MAINTAINER "gunsim developers <gunsim@example.org>" CACHE STRING
    "The maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT "${GUNSIM_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The SDL, spdlog, fmt and FriBidi libraries the binary links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Only `gunsim --bridge java` needs a Java runtime, which it finds when it runs.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS default-jre-headless)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
