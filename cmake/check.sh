#!/usr/bin/env bash
# The checks behind ./run check.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each folder of the library may include those before it.
LIBRARY=(core lists dialogs windows sprites tools writing)

# Every other folder at the top with a CMakeLists.txt is a plug-in, such as sample/, but for the stand-in, tests and
# benchmarks.
plugins() {
    local listing folder
    for listing in */CMakeLists.txt; do
        folder=${listing%/*}
        [[ " ${LIBRARY[*]} standin tests bench " == *" $folder "* ]] || echo "$folder"
    done
}
mapfile -t PLUGINS < <(plugins)

sources_in() {
    find "$@" -name '*.cpp' -o -name '*.h' | sort
}

check_format() {
    sources_in "${LIBRARY[@]}" platform standin tests bench "${PLUGINS[@]}" |
        xargs -P "$JOBS" -n 32 clang-format --dry-run --Werror
}

# may_include FOLDER 'ALLOWED|FOLDERS'
may_include() {
    if grep -rnE --include='*.cpp' --include='*.h' '^\s*#\s*include\s*"' "$1" | grep -vE "#\s*include\s*\"($2)/[^.]"; then
        echo "$1/ may include only ${2//|/, }, each by its path from the top, as \"$1/File.h\"" >&2
        return 1
    fi
}

check_includes() {
    local allowed=platform folder
    may_include platform platform
    may_include standin 'platform|standin'
    for folder in "${LIBRARY[@]}"; do
        allowed+="|$folder"
        may_include "$folder" "$allowed"
    done
    # A plug-in may include all but the benchmarks, each by its path from the top of the tree.
    allowed+="|standin|tests|$(IFS='|' && echo "${PLUGINS[*]}")"
    for folder in "${PLUGINS[@]}"; do
        may_include "$folder" "$allowed"
    done
}

# Holds the library to the real Win32 signatures and to 32-bit pointers. Nothing is linked.
check_windows_compile() {
    # Boost alone, without the rest of this system's headers.
    mkdir -p build/check
    ln -sfn /usr/include/boost build/check/boost
    find "${LIBRARY[@]}" -name '*.cpp' | sort |
        xargs -P "$JOBS" -n 1 ccache i686-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -Werror \
            -DBUILDING_GIZMOTRAY -I. -isystem build/check -c
}

# Each header of the library compiles alone, as the first that a plug-in's file includes.
check_headers_alone() {
    local header source
    rm -rf build/check/headers
    mkdir -p build/check/headers
    find "${LIBRARY[@]}" -name '*.h' | sort | while read -r header; do
        source=build/check/headers/${header//\//_}.cpp
        echo "#include \"$header\"" >"$source"
        echo "$source"
    done | xargs -P "$JOBS" -n 1 ccache i686-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -Werror \
        -DBUILDING_GIZMOTRAY -I. -isystem build/check -c
}

# Plug-ins built against the library call each virtual operation of an exported class by its slot, so that the
# order of every table is fixed: it stands in cmake/virtual-tables.txt.
check_virtual_tables() {
    local tree=build/check/tables header
    rm -rf "$tree"
    # Pure operations become plain declarations, so that the compiler names every slot. None moves.
    find platform "${LIBRARY[@]}" -name '*.h' | while read -r header; do
        mkdir -p "$tree/${header%/*}"
        sed -E 's/\)((\s+(const|override|noexcept))*) = 0;/)\1;/' "$header" >"$tree/$header"
    done
    sources_in "${LIBRARY[@]}" | grep '\.h$' | sed 's/.*/#include "&"/' >"$tree/all.cpp"
    i686-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -fdump-lang-class="$tree/layouts" -DBUILDING_GIZMOTRAY \
        -I"$tree" -isystem build/check "$tree/all.cpp"
    grep -rhoE 'class GIZMOTRAY_EXPORT \w+' "${LIBRARY[@]}" | cut -d' ' -f3 >"$tree/exported"
    if ! awk -v written="$tree/virtual-tables.txt" -f cmake/virtual-tables.awk \
        "$tree/exported" "$tree/layouts" cmake/virtual-tables.txt >&2; then
        echo "The virtual tables above differ from cmake/virtual-tables.txt; $tree/virtual-tables.txt has them all." >&2
        return 1
    fi
}

check_format
check_includes
check_windows_compile
check_virtual_tables
check_headers_alone
echo "The format, the includes, the virtual tables, the Windows compile and the headers are in order."
