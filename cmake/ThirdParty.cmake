# What the tests and stand-ins take from Debian's packages. The product uses none of it.

# GoogleTest is built from source, so that it exists for every toolchain.
find_path(GOOGLETEST_SOURCES googletest/src/gtest-all.cc PATHS /usr/src/googletest REQUIRED)
add_library(googletest STATIC EXCLUDE_FROM_ALL
    "${GOOGLETEST_SOURCES}/googletest/src/gtest-all.cc"
    "${GOOGLETEST_SOURCES}/googlemock/src/gmock-all.cc")
target_include_directories(googletest SYSTEM
    PUBLIC "${GOOGLETEST_SOURCES}/googletest/include" "${GOOGLETEST_SOURCES}/googlemock/include"
    PRIVATE "${GOOGLETEST_SOURCES}/googletest" "${GOOGLETEST_SOURCES}/googlemock")
target_compile_options(googletest PRIVATE -w -O0)

# A cross compiler must not see the rest of /usr/include, so the JSON headers get a folder of their own.
find_path(JSON_HEADERS nlohmann/json.hpp PATHS /usr/include REQUIRED)
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/json")
file(CREATE_LINK "${JSON_HEADERS}/nlohmann" "${PROJECT_BINARY_DIR}/json/nlohmann" SYMBOLIC)
add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/json")
