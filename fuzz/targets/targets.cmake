# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets as a library: linked into the libFuzzer programs (fuzz/) and into the
# replay test (tests/hardening/), which runs the corpus and every crash with any compiler.
if(NOT TARGET pakta_fuzz_targets)
    add_library(pakta_fuzz_targets STATIC
        ${CMAKE_CURRENT_LIST_DIR}/Targets.h
        ${CMAKE_CURRENT_LIST_DIR}/Scratch.h
        ${CMAKE_CURRENT_LIST_DIR}/Prepare.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HelpTextTarget.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ExamplePictureTarget.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DealTextTarget.cpp
        ${CMAKE_CURRENT_LIST_DIR}/WavFileTarget.cpp)
    # FakeSystemServices stands in for the program's directory and its message boxes.
    target_include_directories(pakta_fuzz_targets
        PUBLIC ${CMAKE_CURRENT_LIST_DIR}
        PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(pakta_fuzz_targets PUBLIC pakta_ui pakta_solver Qt6::Widgets)
endif()
