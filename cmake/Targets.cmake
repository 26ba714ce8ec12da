# How targets are declared. Sources are found by folder, so a new file needs no entry anywhere.

# ardex_sources(<variable> <folder>... [EXCEPT <regex>]): the sources below the folders, for this operating system.
function(ardex_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
    endif()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(ARDEX_STANDARD_HEADERS <algorithm> <array> <bit> <bitset> <cmath> <cstddef> <cstdint> <cstring> <functional>
    <limits> <memory> <optional> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# ardex_precompile(<target> <header>...): a precompiled header that other targets reuse.
function(ardex_precompile target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

ardex_precompile(ardex_pch ${ARDEX_STANDARD_HEADERS})

# ardex_layer(<target> <source>...): one layer of the module or the host.
function(ardex_layer target)
    add_library(${target} STATIC ${ARGN} ${PROJECT_BINARY_DIR}/ardex_pch.cpp)
    target_precompile_headers(${target} REUSE_FROM ardex_pch)
endfunction()
