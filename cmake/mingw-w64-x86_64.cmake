# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building Quillect for 64-bit Windows on Debian: the mingw-w64 compilers
# (mingw-w64-x86_64-compilers.cmake), against Qt for Windows unpacked in QUILLECT_WINDOWS_QT (the
# folder scripts/build-windows.sh prepares). Test programs run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

# The toolchain file is read again for every check CMake compiles; those see the environment and
# the variables named here, not the cache.
if(NOT QUILLECT_WINDOWS_QT AND DEFINED ENV{QUILLECT_WINDOWS_QT})
    set(QUILLECT_WINDOWS_QT $ENV{QUILLECT_WINDOWS_QT})
endif()
if(NOT QUILLECT_WINDOWS_QT)
    message(FATAL_ERROR "Set QUILLECT_WINDOWS_QT to the folder of Qt for Windows "
                        "(scripts/build-windows.sh prepares it)")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLECT_WINDOWS_QT)

# Qt's libraries, headers and packages are found on the Windows side too; its programs run at
# build time (moc, rcc, uic) are the build machine's own Qt of the same version.
list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLECT_WINDOWS_QT})
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "CMake packages of the build machine's Qt")

# CTest runs the Windows test programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
