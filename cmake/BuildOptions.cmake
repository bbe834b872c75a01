# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The project's own compile and link options, on a target that the project's targets link
# (quillect_os, which every other one stands on, passes them on): code of others built in the
# same tree, such as GoogleTest for Windows, keeps its own.

option(QUILLECT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUILLECT_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
# The project's own checks treat warnings as errors; others' compilers and flags may warn where
# these do not, and still build it.
option(QUILLECT_WERROR "Treat compiler warnings as errors" OFF)
# A Debian package is built with the flags dpkg-buildflags gives, hardening above all: fortified
# calls, the stack protector, relocations read-only and bound at start. Off in a plain build, which
# keeps its builder's own flags; the project's trees (CMakePresets.json) take them.
option(QUILLECT_DEBIAN_BUILD_FLAGS
    "Build with the flags Debian builds its packages with (dpkg-buildflags, hardening=+all)" OFF)
if(QUILLECT_SANITIZE AND QUILLECT_SANITIZE_THREAD)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
endif()

add_library(quillect_build_options INTERFACE)
# The product's identity, in one generated header (ProgramIdentity.h) that every target sees.
configure_file(${PROJECT_SOURCE_DIR}/src/ProgramIdentity.h.in
    ${PROJECT_BINARY_DIR}/generated/ProgramIdentity.h @ONLY)
target_include_directories(quillect_build_options INTERFACE ${PROJECT_BINARY_DIR}/generated)
# A precompiled header that a target cannot use is a warning, not a silently slower build.
target_compile_options(quillect_build_options INTERFACE -Wall -Wextra -Winvalid-pch
    $<$<BOOL:${QUILLECT_WERROR}>:-Werror>)
# Program text is bytes; Qt strings are made from them only on purpose, never by a silent cast.
target_compile_definitions(quillect_build_options INTERFACE QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)
if(WIN32)
    # <windows.h> without its min and max macros, which std::min and std::max would meet, and
    # without what nothing here uses; alike in every target, so that all share one precompiled
    # header.
    target_compile_definitions(quillect_build_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
    # Hardened as Windows expects of a program: loaded anywhere in the 64-bit address space
    # (ASLR with high entropy; ld keeps the relocations that moving it needs), data never run
    # as code (DEP), and stack buffers checked on return. Said here, not left to the linker's
    # defaults, which older binutils did not have. The stack protector's run time is
    # deployed with the program (WindowsRuntime.cmake).
    set(QUILLECT_WINDOWS_STACK_PROTECTOR -fstack-protector-strong)
    target_compile_options(quillect_build_options INTERFACE ${QUILLECT_WINDOWS_STACK_PROTECTOR})
    target_link_options(quillect_build_options INTERFACE ${QUILLECT_WINDOWS_STACK_PROTECTOR}
        LINKER:--dynamicbase,--high-entropy-va,--nxcompat)
endif()
if(QUILLECT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined)
    target_compile_options(quillect_build_options INTERFACE ${sanitizers}
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(quillect_build_options INTERFACE ${sanitizers})
elseif(QUILLECT_SANITIZE_THREAD)
    target_compile_options(quillect_build_options INTERFACE -fsanitize=thread)
    target_link_options(quillect_build_options INTERFACE -fsanitize=thread)
endif()

if(QUILLECT_DEBIAN_BUILD_FLAGS)
    if(WIN32)
        message(FATAL_ERROR "QUILLECT_DEBIAN_BUILD_FLAGS is for Linux builds")
    endif()
    find_program(QUILLECT_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    # Asked each time the tree is configured, from the source folder, as a package build asks.
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${QUILLECT_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # Before the build type's own flags, so that a tree's optimisation level stays its own; the
    # package's test holds the program to them.
    set(QUILLECT_DEBIAN_COMPILE_FLAGS "${debian_CPPFLAGS} ${debian_CXXFLAGS}")
    set(QUILLECT_DEBIAN_LINK_FLAGS "${debian_LDFLAGS}")
    string(PREPEND CMAKE_CXX_FLAGS "${QUILLECT_DEBIAN_COMPILE_FLAGS} ")
    foreach(kind EXE SHARED MODULE)
        string(PREPEND CMAKE_${kind}_LINKER_FLAGS "${QUILLECT_DEBIAN_LINK_FLAGS} ")
    endforeach()
    if(QUILLECT_SANITIZE OR QUILLECT_SANITIZE_THREAD)
        # A sanitizer checks the calls that fortification would replace with checked ones of
        # the C library, which it does not see into; and the sanitized trees stay unoptimised,
        # where fortification cannot work.
        target_compile_options(quillect_build_options INTERFACE -U_FORTIFY_SOURCE)
    endif()
endif()
