# Compiler and linker options that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# glm gives its small vectors a copy constructor, so taking one by value in a loop would count as a costly copy.
add_compile_options(-Wno-range-loop-construct)
# A fused multiply-add would make results differ between processors.
add_compile_options(-ffp-contract=off)

set(SUDSWAY_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(SUDSWAY_SANITIZERS)
    add_compile_options(-fsanitize=${SUDSWAY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${SUDSWAY_SANITIZERS})
endif()
if(SUDSWAY_SANITIZERS MATCHES "thread")
    # The socket library uses fences, which this sanitizer cannot follow.
    add_compile_options(-Wno-tsan)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiles the given headers for `target`. A precompiled header is huge and differs from build to build, so ccache
# is given a short account of what went into it to hash in its place.
function(precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()
