# The four kinds of target. Each function takes a name, SOURCES, and the targets that it USES.

include(GoogleTest)

# Programs and libraries under test lie in bin/. Walking up from there they find a start.env, which names the
# stand-in installation of the catalogue.
set(OVARIN_BIN "${PROJECT_BINARY_DIR}/bin")
set(OVARIN_INSTALLATION_BIN "${PROJECT_BINARY_DIR}/installation/bin/x86/${OVARIN_BITS}")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${OVARIN_BIN}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${OVARIN_BIN}")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/start.env" @ONLY
    CONTENT "[ENVIRONS]\nKORVIDA=$DirOfThisFile/installation\n")
add_custom_target(installation)

# One folder of code. Its objects go into whatever uses it, directly or not. They are not archived, because a linker
# takes from an archive only what is referred to, and nothing refers to a class that registers itself.
function(ovarin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} OBJECT ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# A library that is loaded by path: bin/NAME.dll, on Linux too.
function(ovarin_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} MODULE ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dll")
    if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# A library of the stand-in installation.
function(ovarin_installed_module name)
    ovarin_module(${ARGV})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${OVARIN_INSTALLATION_BIN}")
    add_dependencies(installation ${name})
endfunction()

# The GoogleTest program NAME_test. Each case runs in a process of its own, under the label NAME.
# LOADS names the modules that the cases load by path.
function(ovarin_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;LOADS")
    add_executable(${name}_test ${arg_SOURCES})
    target_link_libraries(${name}_test PRIVATE test_main ${arg_USES})
    target_compile_options(${name}_test PRIVATE -O0)
    add_dependencies(${name}_test installation ${arg_LOADS})
    gtest_discover_tests(${name}_test
        TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
        PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()

# For a test program that makes its cases from the files that match PATTERN. CTest asks a program for its cases only
# after it was linked, so a file that comes or goes must cause a link.
function(ovarin_cases_from_files name pattern)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${pattern})
    file(CONFIGURE OUTPUT ${name}_files.txt CONTENT "${files}")
    set_target_properties(${name}_test PROPERTIES LINK_DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${name}_files.txt")
endfunction()
