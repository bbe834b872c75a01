# Cross-building Quillect for 64-bit Windows on Debian: the mingw-w64 compilers with POSIX
# threads (std::thread needs them), against Qt for Windows unpacked in QUILLECT_WINDOWS_QT (the
# folder scripts/build-windows.sh prepares). Test programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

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

# Libraries, headers and CMake packages come only from the Windows side; programs run at build
# time (moc, rcc, uic) are the build machine's own Qt of the same version.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUILLECT_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "CMake packages of the build machine's Qt")

# CTest runs the Windows test programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
