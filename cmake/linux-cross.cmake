# Cross-building for Linux on another processor with Debian's cross compiler for the GNU
# triplet QB_ZIEL (aarch64-linux-gnu, s390x-linux-gnu, ...): scripts/test-cpus.
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${QB_ZIEL}")
# The checks CMake compiles while configuring read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QB_ZIEL)

set(CMAKE_C_COMPILER ${QB_ZIEL}-gcc)
set(CMAKE_CXX_COMPILER ${QB_ZIEL}-g++)

# Headers and libraries from the cross compiler's tree; programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QB_ZIEL})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
