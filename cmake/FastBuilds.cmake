# What keeps the edit-build-test loop short: a compiler cache, a fast linker and precompiled headers.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only other people's headers are precompiled, so that a change to one of ours rebuilds just its users.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges> <string>
        <unordered_map> <variant> <vector> <boost/container/small_vector.hpp> ${ARGN})
endfunction()
