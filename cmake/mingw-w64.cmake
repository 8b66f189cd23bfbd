# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, whose C++
# library has std::thread and std::mutex). Programs link statically, so that they run under Wine
# or on a Windows machine without the compiler's DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZARDI_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZARDI_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZARDI_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZARDI_MINGW_PREFIX}-windres)

# Libraries and headers only from the Windows side: nothing of the build machine's /usr/include.
set(CMAKE_FIND_ROOT_PATH /usr/${ZARDI_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
