set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Wine plays the game's home system: Russian, whose ANSI code page 1251 the other builds use too, so that every build
# writes the same bytes.
set(CMAKE_CROSSCOMPILING_EMULATOR env LC_ALL=ru_RU.UTF-8 wine)
