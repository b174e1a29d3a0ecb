# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64). The posix
# thread model gives std::thread and std::mutex. How the programs take the compiler's runtime
# (linked in, or its DLLs) is the project's choice (CMakeLists.txt). Test programs run through
# wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KTX37_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KTX37_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KTX37_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KTX37_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KTX37_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Debian's wine64 package keeps its loader outside PATH; the wine package adds a wrapper.
find_program(KTX37_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KTX37_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KTX37_WINE})
endif()
