# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CTest as a script: lists every test of the build as CTest would run it and fails when
# one has no timeout of its own, since a hang there would hold the whole run for 1500 seconds.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest --show-only failed (${rc}): ${err}")
endif()

set(missing "")
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${json}" tests ${i} name)
    set(timeout "")
    string(JSON property_count ERROR_VARIABLE no_properties LENGTH "${json}" tests ${i} properties)
    if(NOT no_properties)
        math(EXPR last_property "${property_count} - 1")
        foreach(p RANGE ${last_property})
            string(JSON key GET "${json}" tests ${i} properties ${p} name)
            if(key STREQUAL "TIMEOUT")
                string(JSON timeout GET "${json}" tests ${i} properties ${p} value)
            endif()
        endforeach()
    endif()
    if(NOT timeout OR timeout LESS_EQUAL 0)
        list(APPEND missing "${name}")
    endif()
endforeach()

if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "These tests have no timeout of their own:\n  ${text}")
endif()
