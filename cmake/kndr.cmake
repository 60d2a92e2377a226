# Thin helpers that keep the folder CMakeLists files short and uniform.
#
#   kndr_library(NAME SOURCES a.cpp b.cpp DEPS other_lib)
#   kndr_test(NAME SOURCES a_test.cpp DEPS lib [LABELS x])
#
# Every library gets the repository root as its include root, so includes read
# "platform/desktop.h", "cadlink/cad_number.h" everywhere.

function(kndr_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
endfunction()

# Unit tests run natively; under the cross build they are also registered to run
# under Wine (label "wine") when a wine binary is available.
function(kndr_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE KNDR_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    if(WIN32)
        if(KNDR_WINE)
            add_test(NAME ${name} COMMAND ${KNDR_WINE} $<TARGET_FILE:${name}>)
            set_tests_properties(${name} PROPERTIES LABELS "wine;${ARG_LABELS}")
        endif()
    else()
        add_test(NAME ${name} COMMAND ${name})
        if(ARG_LABELS)
            set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
        endif()
    endif()
endfunction()

# A tool offers itself to kndr-play (and to the end-to-end driver) by name:
#   kndr_play_tool(NAME KndrHataage2025 TARGET kndr_hataage HEADER hataage/play_entry.h FUNCTION hataage::Start)
# FUNCTION has the signature void(ui::Application&).
function(kndr_play_tool)
    cmake_parse_arguments(ARG "" "NAME;TARGET;HEADER;FUNCTION" "" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KNDR_PLAY_TOOLS "${ARG_NAME}|${ARG_TARGET}|${ARG_HEADER}|${ARG_FUNCTION}")
endfunction()

# A generator that runs on the machine that builds, also in the Windows cross build:
#   kndr_host_generator(generator NAME kndr-icons)
# Natively it is the target NAME of this folder. Cross-compiling, this folder's
# CMakeLists, configured on its own with the host compiler, builds NAME (it must
# then define only that program). Sets `generator` to the program to run and
# `generator_DEPS` to what a custom command that runs it depends on.
function(kndr_host_generator var)
    cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
    if(CMAKE_CROSSCOMPILING)
        include(ExternalProject)
        find_program(KNDR_HOST_CXX NAMES g++ c++ clang++ REQUIRED)
        set(program ${CMAKE_CURRENT_BINARY_DIR}/host/${ARG_NAME})
        # Always asks the host build whether it is up to date, so that a change to the
        # drawing code reaches what it makes; an unchanged generator is left untouched.
        ExternalProject_Add(${ARG_NAME}_host
            SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}
            BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/host
            CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${KNDR_HOST_CXX}
            INSTALL_COMMAND ""
            BUILD_ALWAYS TRUE
            BUILD_BYPRODUCTS ${program})
        set(${var} ${program} PARENT_SCOPE)
        set(${var}_DEPS ${program} ${ARG_NAME}_host PARENT_SCOPE)
    else()
        set(${var} $<TARGET_FILE:${ARG_NAME}> PARENT_SCOPE)
        set(${var}_DEPS ${ARG_NAME} PARENT_SCOPE)
    endif()
endfunction()

# Every scenario in DIR (*.scn) played by kndr-play to its end, one test each
# (PREFIX_scenario_NAME). A scenario kept for a tool that once waited for ever ends
# the test at the timeout instead of holding up the run.
function(kndr_scenario_runs prefix dir)
    if(WIN32)
        return()
    endif()
    file(GLOB scenarios ${dir}/*.scn)
    foreach(scenario ${scenarios})
        get_filename_component(name ${scenario} NAME_WE)
        add_test(NAME ${prefix}_scenario_${name}
                 COMMAND kndr-play ${scenario} --transcript ${CMAKE_CURRENT_BINARY_DIR}/scenario_${name}.jsonl)
        set_tests_properties(${prefix}_scenario_${name} PROPERTIES TIMEOUT 120)
    endforeach()
endfunction()
