# Installation as a desktop application, and the Debian package (cpack -G DEB).
#
#   cmake --install build --prefix P    lays out:
#     P/lib/pakta/pakta                 the program, with the files it reads beside it
#     P/lib/pakta/{rules.txt,hwd.txt,SOUND/}
#     P/bin/pakta                       relative symlink to ../lib/pakta/pakta
#     P/share/applications/<id>.desktop, P/share/metainfo/<id>.metainfo.xml
#     P/share/icons/hicolor/<n>x<n>/apps/<id>.png
#
# The program finds its files through the real path of its executable, so a symlink in bin/
# is enough and the data never has to move to share/.

# One reverse-DNS id names the desktop entry, the AppStream component and the icon.
set(PAKTA_APP_ID "org.example.pakta")
set(PAKTA_PROJECT_LICENSE "GPL-3.0-or-later")
set(PAKTA_RELEASE_DATE "2026-12-12")
set(PAKTA_PROGRAM_DIR "lib/pakta")

# The running program names its desktop entry, so that desktops match windows to it.
target_compile_definitions(pakta PRIVATE PAKTA_APP_ID="${PAKTA_APP_ID}")

install(TARGETS pakta RUNTIME DESTINATION ${PAKTA_PROGRAM_DIR})
# The sound plugin sits beside the program, where it looks for it on the first applause.
install(TARGETS pakta_sound_qtmultimedia LIBRARY DESTINATION ${PAKTA_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${PAKTA_PROGRAM_DIR})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin-link)
file(CREATE_LINK ../${PAKTA_PROGRAM_DIR}/pakta ${CMAKE_BINARY_DIR}/bin-link/pakta SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/bin-link/pakta DESTINATION bin)

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)

# The Debian package. Its library dependencies are read from the program by dpkg-shlibdeps;
# the dialog font is compiled into the program, so fonts-wine is needed only to build.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "pakta")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pakta developers <pakta@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "domino solitaire: take pairs of tiles that total twelve")
# Debian wants the long description in lines of under 80 characters; CPack indents them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A single-player puzzle for one double-six set of dominoes. The 28 tiles are"
    "dealt face up onto five columns and a side column of three. Take free tiles"
    "in pairs whose pips add up to twelve, and move single tiles into the empty"
    "cells of cleared columns, until the board is clear.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)

# Licence terms travel with the installed program.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/pakta)
