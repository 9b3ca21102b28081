# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CTest as a script: installs the built project into PREFIX and checks what a desktop
# and the program need from the installed tree. Every problem found is reported; the test
# fails if there is any.

cmake_minimum_required(VERSION 3.25)

set(problems "")
macro(problem text)
    list(APPEND problems "${text}")
endmacro()

# --- install into a fresh prefix -------------------------------------------------------------
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(lib ${PREFIX}/${PROGRAM_DIR})
set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)

# --- the program with the files it reads beside it --------------------------------------------
foreach(f pakta rules.txt hwd.txt SOUND/APPLAUS.WAV SOUND/example.gif)
    if(NOT EXISTS ${lib}/${f} OR IS_DIRECTORY ${lib}/${f})
        problem("missing ${PROGRAM_DIR}/${f}")
    else()
        file(SIZE ${lib}/${f} size)
        if(size EQUAL 0)
            problem("${PROGRAM_DIR}/${f} is empty")
        endif()
    endif()
endforeach()
# The program reads "SOUND/..." exactly so: a lower-cased folder would not be found.
file(GLOB sound_dirs LIST_DIRECTORIES true RELATIVE ${lib} ${lib}/*)
if(NOT "SOUND" IN_LIST sound_dirs)
    problem("no folder named exactly SOUND beside the program (found: ${sound_dirs})")
endif()
# The applause plays through its helper, looked for beside the program.
if(NOT EXISTS ${lib}/pakta-sound)
    problem("${PROGRAM_DIR}/pakta-sound is missing")
endif()

# --- the commands: a relative symlink to the game, so that the tree can be moved (DESTDIR,
# packages), and the solver beside it --------------------------------------------------------
set(launcher ${PREFIX}/${COMMAND_DIR}/pakta)
if(NOT IS_SYMLINK ${launcher})
    problem("${COMMAND_DIR}/pakta is not a symlink")
else()
    file(READ_SYMLINK ${launcher} target)
    if(IS_ABSOLUTE "${target}")
        problem("${COMMAND_DIR}/pakta points to an absolute path: ${target}")
    endif()
    file(REAL_PATH ${launcher} resolved)
    file(REAL_PATH ${lib}/pakta real_program)
    if(NOT resolved STREQUAL real_program)
        problem("${COMMAND_DIR}/pakta resolves to ${resolved}, not to ${real_program}")
    endif()
endif()

# Started through the symlink, the program must still see lib/pakta as its directory: the probe
# asks the very service the game uses.
file(COPY ${PROBE} DESTINATION ${lib})
get_filename_component(probe_name ${PROBE} NAME)
file(RELATIVE_PATH probe_link ${PREFIX}/${COMMAND_DIR} ${lib}/${probe_name})
file(CREATE_LINK ${probe_link} ${PREFIX}/${COMMAND_DIR}/${probe_name} SYMBOLIC)
execute_process(COMMAND ${PREFIX}/${COMMAND_DIR}/${probe_name}
    RESULT_VARIABLE rc OUTPUT_VARIABLE seen ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH ${lib} real_lib)
if(NOT rc EQUAL 0 OR NOT seen STREQUAL real_lib)
    problem("started through ${COMMAND_DIR}/, the program sees its directory as '${seen}' (rc ${rc}), not ${real_lib}\n${err}")
endif()
file(REMOVE ${PREFIX}/${COMMAND_DIR}/${probe_name} ${lib}/${probe_name})

# The installed solver answers a deal, and every option it lists is in its manual page.
set(solver ${PREFIX}/${COMMAND_DIR}/pakta-solve)
execute_process(COMMAND ${solver}
        0-1 5-6 0-4 2-6 0-0 0-2 4-6 1-3 3-5 6-6 1-1 5-5 2-2 4-4 2-3 0-3 3-6 0-5 1-6 0-6 1-2 4-5 1-4 2-5 1-5 3-4 2-4 3-3
    RESULT_VARIABLE rc OUTPUT_VARIABLE answer ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT answer MATCHES "^winnable\n(pair|move) ")
    problem("${COMMAND_DIR}/pakta-solve does not solve a winnable deal (rc ${rc}): ${answer}${err}")
endif()
execute_process(COMMAND ${solver} --help RESULT_VARIABLE rc OUTPUT_VARIABLE usage ERROR_VARIABLE err)
string(REGEX MATCHALL "--[a-z]+" options "${usage}")
list(REMOVE_DUPLICATES options)
file(READ ${MAN_SOURCE_DIR}/pakta-solve.6.scd manual)
if(NOT rc EQUAL 0 OR NOT options)
    problem("${COMMAND_DIR}/pakta-solve --help lists no options (rc ${rc}): ${usage}${err}")
endif()
# Each is a term of the page's option list: a line that names it, then its indented text.
foreach(option ${options})
    if(NOT manual MATCHES "\n(\\*-[a-z]\\*, )?\\*${option}\\*[^\n]*\n\t")
        problem("pakta-solve --help lists ${option}, its manual page does not describe it")
    endif()
endforeach()

# --- manual pages and changelog, gzipped, each page named for its command in section 6 --------
foreach(page pakta pakta-solve)
    set(file ${PREFIX}/share/man/man6/${page}.6.gz)
    if(NOT EXISTS ${file})
        problem("missing share/man/man6/${page}.6.gz")
        continue()
    endif()
    execute_process(COMMAND gzip -dc ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE roff ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT roff MATCHES "\n\\.TH \"${page}\" \"6\"")
        problem("share/man/man6/${page}.6.gz is not a gzipped page ${page}(6) (rc ${rc}) ${err}")
    endif()
endforeach()
# man finds the pages from the command's folder on the PATH, as users start it.
find_program(MAN man)
if(MAN)
    foreach(page pakta pakta-solve)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${PREFIX}/${COMMAND_DIR}:$ENV{PATH} MANPATH=
                ${MAN} -w ${page}
            OUTPUT_VARIABLE found ERROR_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT found STREQUAL "${PREFIX}/share/man/man6/${page}.6.gz")
            problem("with ${COMMAND_DIR}/ on the PATH, man -w ${page} finds '${found}'")
        endif()
    endforeach()
endif()
set(changelog ${PREFIX}/share/doc/pakta/changelog.gz)
execute_process(COMMAND gzip -dc ${changelog} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT text MATCHES "^pakta \\(${VERSION}\\) ")
    problem("share/doc/pakta/changelog.gz does not start with version ${VERSION} (rc ${rc}) ${err}")
endif()

# --- desktop entry, AppStream metainfo and icons: valid, and naming one another -------------
foreach(check "${DESKTOP_FILE_VALIDATE};${desktop}" "${APPSTREAMCLI};validate;--no-net;--pedantic;${metainfo}")
    execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    list(GET check 0 tool)
    get_filename_component(tool ${tool} NAME)
    # desktop-file-validate prints warnings and hints but still succeeds: take them as failures.
    if(NOT rc EQUAL 0 OR (tool STREQUAL "desktop-file-validate" AND NOT out STREQUAL ""))
        problem("${tool} rejects the installed file (${rc}):\n${out}")
    endif()
endforeach()

if(EXISTS ${desktop})
    file(STRINGS ${desktop} entry)
    foreach(want "Exec=pakta" "Icon=${APP_ID}" "Type=Application")
        if(NOT want IN_LIST entry)
            problem("the desktop entry lacks '${want}'")
        endif()
    endforeach()
endif()
if(EXISTS ${metainfo})
    file(READ ${metainfo} xml)
    foreach(want "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                 "<binary>pakta</binary>" "<binary>pakta-solve</binary>"
                 "<control>pointing</control>" "<control>keyboard</control>")
        string(FIND "${xml}" "${want}" at)
        if(at EQUAL -1)
            problem("the metainfo lacks ${want}")
        endif()
    endforeach()
endif()

foreach(size 16 22 24 32 48 64 128 256)
    set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${icon})
        problem("missing the ${size}x${size} icon")
        continue()
    endif()
    # A PNG starts with its signature, then the IHDR chunk: width and height, 4 bytes each.
    file(READ ${icon} head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 32 8 w)
    string(SUBSTRING "${head}" 40 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
        problem("the ${size}x${size} icon is not a ${size} x ${size} PNG (${w} x ${h})")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The installed tree in ${PREFIX} has problems:\n  ${text}")
endif()
message(STATUS "installed layout in ${PREFIX} is complete and valid")
