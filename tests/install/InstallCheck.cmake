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

# --- bin/pakta: a relative symlink, so that the tree can be moved (DESTDIR, packages) ----------
set(launcher ${PREFIX}/bin/pakta)
if(NOT IS_SYMLINK ${launcher})
    problem("bin/pakta is not a symlink")
else()
    file(READ_SYMLINK ${launcher} target)
    if(IS_ABSOLUTE "${target}")
        problem("bin/pakta points to an absolute path: ${target}")
    endif()
    file(REAL_PATH ${launcher} resolved)
    file(REAL_PATH ${lib}/pakta real_program)
    if(NOT resolved STREQUAL real_program)
        problem("bin/pakta resolves to ${resolved}, not to ${real_program}")
    endif()
endif()

# Started through a symlink in bin/, the program must still see lib/pakta as its directory:
# the probe asks the very service the game uses.
file(COPY ${PROBE} DESTINATION ${lib})
get_filename_component(probe_name ${PROBE} NAME)
file(CREATE_LINK ../${PROGRAM_DIR}/${probe_name} ${PREFIX}/bin/${probe_name} SYMBOLIC)
execute_process(COMMAND ${PREFIX}/bin/${probe_name}
    RESULT_VARIABLE rc OUTPUT_VARIABLE seen ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH ${lib} real_lib)
if(NOT rc EQUAL 0 OR NOT seen STREQUAL real_lib)
    problem("started through bin/, the program sees its directory as '${seen}' (rc ${rc}), not ${real_lib}\n${err}")
endif()
file(REMOVE ${PREFIX}/bin/${probe_name} ${lib}/${probe_name})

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
                 "<binary>pakta</binary>")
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
