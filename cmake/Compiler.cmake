# Language, warnings and code generation, the same for every target of a build.

set(OVARIN_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or nothing")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
math(EXPR OVARIN_BITS "${CMAKE_SIZEOF_VOID_P} * 8")

include_directories("${PROJECT_SOURCE_DIR}")
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wimplicit-fallthrough -Wcast-qual)

# Trace lines name their source file; they should not name the machine that built it.
add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
    add_link_options(-static -Wl,--no-insert-timestamp)
    if(OVARIN_BITS EQUAL 32)
        # Doubles round as in the 64-bit builds; the host aligns the stack to four bytes only.
        add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
        add_link_options(-Wl,--kill-at -Wl,--enable-stdcall-fixup)
    endif()
else()
    # As on Windows, every library keeps its own statics, and dlclose really unloads it.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    set(CMAKE_CXX_VISIBILITY_PRESET hidden)
    set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    add_link_options($<$<CXX_COMPILER_ID:GNU>:-fuse-ld=gold>)
endif()

if(OVARIN_SANITIZERS)
    add_compile_options(-fsanitize=${OVARIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OVARIN_SANITIZERS})
endif()

# The cache is shared by every checkout on the machine. Its depend mode keys an object by the headers that its own
# compilation read. The default mode reads the headers twice, to hash them and then to compile, and a header that is
# edited in between leaves an object of the old layout under the new one's key, for every later build to be given.
# The namespace keeps these objects apart from those of the default mode.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_NAMESPACE=depend
        "${CCACHE}")
endif()
