# The host's script machine, `ardex_lua`: Debian's Lua 5.4 built as C++, so that a script's error unwinds the C++
# frames that it crosses. A cross build compiles Debian's source package, which ARDEX_LUA_SOURCE names; the others
# link liblua5.4-dev's library.

set(ARDEX_LUA_SOURCE "" CACHE PATH "Debian's lua5.4 source package, unpacked with its patches")

if(ARDEX_LUA_SOURCE)
    if(NOT EXISTS ${ARDEX_LUA_SOURCE}/src/lua.h)
        message(FATAL_ERROR "Lua's source is missing from ${ARDEX_LUA_SOURCE}: test.sh --all fetches it")
    endif()
    file(GLOB lua_sources ${ARDEX_LUA_SOURCE}/src/*.c)
    list(FILTER lua_sources EXCLUDE REGEX "/luac?\\.c$") # the stand-alone programs
    set_source_files_properties(${lua_sources} PROPERTIES LANGUAGE CXX)
    add_library(ardex_lua STATIC ${lua_sources})
    # Lua's own code, not ours: its warnings are its makers' affair.
    target_compile_options(ardex_lua PRIVATE -w -x c++)
    target_compile_definitions(ardex_lua PRIVATE $<$<NOT:$<BOOL:${WIN32}>>:LUA_USE_POSIX>)
    target_include_directories(ardex_lua SYSTEM PUBLIC ${ARDEX_LUA_SOURCE}/src)
    # Debian's packaging writes this header, which places the library of C modules; scripts here load none.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/lua/lua5.4-deb-multiarch.h
        CONTENT "#define DEB_HOST_MULTIARCH \"${CMAKE_SYSTEM_PROCESSOR}\"\n")
    target_include_directories(ardex_lua SYSTEM PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/lua)
else()
    find_path(LUA_INCLUDE_DIR lua.hpp PATH_SUFFIXES lua5.4 REQUIRED)
    find_library(LUA_LIBRARY NAMES liblua5.4-c++.a REQUIRED)
    add_library(ardex_lua INTERFACE)
    target_include_directories(ardex_lua SYSTEM INTERFACE ${LUA_INCLUDE_DIR})
    target_link_libraries(ardex_lua INTERFACE ${LUA_LIBRARY} m)
endif()
