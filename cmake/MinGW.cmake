# Toolchain: builds for 64-bit Windows on Linux, and runs what it builds under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

# Only the "posix" flavour of the compiler has std::thread and std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH orvane_root)
set(CMAKE_CROSSCOMPILING_EMULATOR ${orvane_root}/scripts/wine)

# Libraries come from where scripts/test cross-builds them, never from the Linux system.
set(CMAKE_FIND_ROOT_PATH ${orvane_root}/build/windows-support/installed)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
