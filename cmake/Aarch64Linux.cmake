# Cross build for 64-bit ARM Linux with clang and lld against a Debian arm64 sysroot
# (scripts/cross-arm64.sh makes one and passes it as VANTORRA_SYSROOT). The tests and the
# build's own runs of the game go through qemu-aarch64.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT VANTORRA_SYSROOT)
  set(VANTORRA_SYSROOT "$ENV{VANTORRA_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${VANTORRA_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "no arm64 sysroot at '${VANTORRA_SYSROOT}' (set VANTORRA_SYSROOT)")
endif()
# Try-compiles read this file again; the variable must reach them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTORRA_SYSROOT)

set(CMAKE_SYSROOT "${VANTORRA_SYSROOT}")
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${VANTORRA_SYSROOT}")

set(CMAKE_FIND_ROOT_PATH "${VANTORRA_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config (fontconfig) reads the sysroot's .pc files and prefixes their paths with it.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${VANTORRA_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
  "${VANTORRA_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${VANTORRA_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
