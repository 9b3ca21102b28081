# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop application, and the Debian package (cpack -G DEB).
#
#   cmake --install build --prefix P    lays out:
#     P/lib/pakta/pakta                 the program, with the files it reads beside it
#     P/lib/pakta/{rules.txt,hwd.txt,SOUND/}
#     P/games/pakta                     relative symlink to ../lib/pakta/pakta
#     P/games/pakta-solve               the solver, which reads no files
#     P/share/man/man6/{pakta,pakta-solve}.6.gz
#     P/share/doc/pakta/{changelog.gz,copyright}
#     P/share/applications/<id>.desktop, P/share/metainfo/<id>.metainfo.xml
#     P/share/icons/hicolor/<n>x<n>/apps/<id>.png
#
# The program finds its files through the real path of its executable, so a symlink beside the
# other commands is enough and the data never has to move to share/. Debian keeps games in
# /usr/games (on every user's PATH, not root's); PAKTA_COMMAND_DIR=bin suits a prefix such as
# ~/.local.

# One reverse-DNS id names the desktop entry, the AppStream component and the icon.
set(PAKTA_APP_ID "org.example.pakta")
set(PAKTA_PROJECT_LICENSE "GPL-3.0-or-later")
set(PAKTA_PROGRAM_DIR "lib/pakta")
set(PAKTA_COMMAND_DIR "games" CACHE STRING "Folder under the prefix for the commands: games or bin")

# The changelog is the one record of releases: its latest entry gives the release date of the
# metadata and the manual pages, and the package's maintainer. Its version must be the
# project's, so that a release cannot ship a stale changelog.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
find_program(GZIP gzip REQUIRED)
set(PAKTA_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PAKTA_CHANGELOG})
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${PAKTA_CHANGELOG}
    OUTPUT_VARIABLE latest ERROR_VARIABLE error RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "packaging/changelog cannot be read: ${error}")
endif()
string(REGEX MATCH "\nVersion: ([^\n]*)" _ "\n${latest}")
set(changelog_version "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nTimestamp: ([0-9]+)" _ "\n${latest}")
set(PAKTA_RELEASE_EPOCH "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nMaintainer: ([^\n]*)" _ "\n${latest}")
set(PAKTA_MAINTAINER "${CMAKE_MATCH_1}")
if(NOT changelog_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog's latest entry is version '${changelog_version}', "
        "the project is ${PROJECT_VERSION}: add an entry for this version")
endif()
# string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${PAKTA_RELEASE_EPOCH})
string(TIMESTAMP PAKTA_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

# The running program names its desktop entry, so that desktops match windows to it.
target_compile_definitions(pakta PRIVATE PAKTA_APP_ID="${PAKTA_APP_ID}")

install(TARGETS pakta RUNTIME DESTINATION ${PAKTA_PROGRAM_DIR})
# The applause helper sits beside the program, where it looks for it at a win.
install(TARGETS pakta-sound RUNTIME DESTINATION ${PAKTA_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${PAKTA_PROGRAM_DIR})
file(RELATIVE_PATH link_target /prefix/${PAKTA_COMMAND_DIR} /prefix/${PAKTA_PROGRAM_DIR}/pakta)
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/command-link)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/command-link)
file(CREATE_LINK ${link_target} ${CMAKE_BINARY_DIR}/command-link/pakta SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/command-link/pakta DESTINATION ${PAKTA_COMMAND_DIR})
install(TARGETS pakta-solve RUNTIME DESTINATION ${PAKTA_COMMAND_DIR})

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)
add_subdirectory(${PROJECT_SOURCE_DIR}/man ${CMAKE_BINARY_DIR}/man)

# The Debian package. Its library dependencies are read from the program by dpkg-shlibdeps;
# the dialog font is compiled into the program, so fonts-wine is needed only to build.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "pakta")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${PAKTA_MAINTAINER}")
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
# Qt's Wayland platform plugin is a package of its own; without it a Wayland session runs the
# game through XWayland only.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)

# Licence terms and the changelog travel with the installed program. The version has no Debian
# revision, so the package is native and Debian wants its changelog as changelog.gz.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/pakta)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${CMAKE_COMMAND} -E copy ${PAKTA_CHANGELOG} ${CMAKE_BINARY_DIR}/doc/changelog
    COMMAND ${GZIP} -9nf ${CMAKE_BINARY_DIR}/doc/changelog
    DEPENDS ${PAKTA_CHANGELOG}
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(pakta_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION share/doc/pakta)
