# Cross-building the Windows program on Debian with mingw-w64
# (packages g++-mingw-w64-x86-64, mingw-w64, libz-mingw-w64-dev).
#
# Everything is linked statically, so the executables import nothing beyond
# the DLLs every Windows system has (kernel32, user32, gdi32, msvcrt, ...).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)

# The "posix" thread model gives the full C++ thread library (through
# winpthread, linked statically below); prefer it over whichever variant the
# Debian alternatives currently point at, so the build does not depend on it.
find_program(CMAKE_CXX_COMPILER NAMES ${mingw_triplet}-g++-posix ${mingw_triplet}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${mingw_triplet}-gcc-posix ${mingw_triplet}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Windows header settings (UNICODE and the rest) are on the interface
# target marlovex_win32_api in the top-level CMakeLists.txt.

# -static covers libstdc++, libgcc and winpthread; FindZLIB is told to pick
# libz.a instead of the import library of zlib1.dll. (How the executables are
# made reproducible is in the top-level CMakeLists.txt.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(ZLIB_USE_STATIC_LIBS ON)

# Test programs run under Wine; the wrapper sets up its environment.
get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run ABSOLUTE)
