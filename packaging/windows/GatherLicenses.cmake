# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts in FOLDER/licenses/ the licences and notices of what the Windows folder ships: Quillect's
# own LICENSE, and for Qt and the compiler's run time the texts of the Debian packages they come
# from on this machine, with README.txt (from TEMPLATE) saying which covers what, and where each
# one's source is. Qt for Windows is built from the source package of the build machine's own
# Qt tools (QT_TOOL, moc say), of the same version (QT_VERSION); each run-time DLL is found in
# the package that holds it, and a DLL of a package whose notice the folder does not carry fails
# the build.
# cmake -DFOLDER=... -DTEMPLATE=... -DLICENSE=... -DVERSION=... -DHOMEPAGE=... -DQT_TOOL=...
#       -DQT_VERSION=... -DRUNTIME_DLLS=dll|dll|... -P GatherLicenses.cmake
set(licenses "${FOLDER}/licenses")
file(REMOVE_RECURSE "${licenses}")
file(MAKE_DIRECTORY "${licenses}")

# package_of(path prefix): sets prefix_PACKAGE, prefix_PACKAGE_VERSION, prefix_SOURCE,
# prefix_SOURCE_VERSION and prefix_COPYRIGHT for the Debian package that holds the file.
function(package_of path prefix)
    execute_process(COMMAND dpkg-query --search "${path}" OUTPUT_VARIABLE found
        RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0 OR NOT found MATCHES "^([^:, ]+)(:[^:]+)?: ")
        message(FATAL_ERROR "No Debian package holds ${path}: its licence is not known")
    endif()
    set(package "${CMAKE_MATCH_1}")
    execute_process(COMMAND dpkg-query --show
            "--showformat=\${Version}\\n\${source:Package}\\n\${source:Version}" "${package}"
        OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" fields "${fields}")
    list(GET fields 0 version)
    list(GET fields 1 source)
    list(GET fields 2 source_version)
    set(copyright "/usr/share/doc/${package}/copyright")
    if(NOT EXISTS "${copyright}")
        message(FATAL_ERROR "${package}, which holds ${path}, has no ${copyright}")
    endif()
    set(${prefix}_PACKAGE "${package}" PARENT_SCOPE)
    set(${prefix}_PACKAGE_VERSION "${version}" PARENT_SCOPE)
    set(${prefix}_SOURCE "${source}" PARENT_SCOPE)
    set(${prefix}_SOURCE_VERSION "${source_version}" PARENT_SCOPE)
    set(${prefix}_COPYRIGHT "${copyright}" PARENT_SCOPE)
endfunction()

# Qt: its DLLs are of no package, but of the source of the build machine's Qt tools.
get_filename_component(tool "${QT_TOOL}" REALPATH)
package_of("${tool}" QT)
# 1:6.4.2+dfsg-10 -> 6.4.2+dfsg, the version of the upstream source Debian took.
string(REGEX REPLACE "^[0-9]+:" "" QT_UPSTREAM_VERSION "${QT_SOURCE_VERSION}")
string(REGEX REPLACE "-[^-]+$" "" QT_UPSTREAM_VERSION "${QT_UPSTREAM_VERSION}")
if(NOT QT_UPSTREAM_VERSION MATCHES "^${QT_VERSION}([+~].*)?$")
    message(FATAL_ERROR "Qt for Windows is Qt ${QT_VERSION}, the build machine's Qt tools are of "
        "${QT_SOURCE} ${QT_SOURCE_VERSION}: the notice would name the wrong source")
endif()
configure_file("${QT_COPYRIGHT}" "${licenses}/Qt.copyright.txt" COPYONLY)

# The compiler's run time: GCC's libraries, and MinGW-w64's, which the threads library is of.
string(REPLACE "|" ";" dlls "${RUNTIME_DLLS}")
set(GCC_DLLS)
set(MINGW_DLLS)
foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    package_of("${dll}" dll)
    if(name STREQUAL "libstdc++-6.dll")
        package_of("${dll}" GCC)
    elseif(name STREQUAL "libwinpthread-1.dll")
        package_of("${dll}" MINGW)
    endif()
    list(APPEND dll_names "${name}")
    list(APPEND dll_packages "${dll_PACKAGE}")
endforeach()
if(NOT GCC_PACKAGE OR NOT MINGW_PACKAGE)
    message(FATAL_ERROR "The run time lacks libstdc++-6.dll or libwinpthread-1.dll: ${dlls}")
endif()
foreach(name package IN ZIP_LISTS dll_names dll_packages)
    if(package STREQUAL GCC_PACKAGE)
        list(APPEND GCC_DLLS "${name}")
    elseif(package STREQUAL MINGW_PACKAGE)
        list(APPEND MINGW_DLLS "${name}")
    else()
        message(FATAL_ERROR "${name} comes from ${package}, whose notice the folder lacks")
    endif()
endforeach()
list(JOIN GCC_DLLS ", " GCC_DLLS)
list(JOIN MINGW_DLLS ", " MINGW_DLLS)
configure_file("${GCC_COPYRIGHT}" "${licenses}/GCC.copyright.txt" COPYONLY)
configure_file("${MINGW_COPYRIGHT}" "${licenses}/MinGW-w64.copyright.txt" COPYONLY)

# The licences the notices name: Quillect's own GPL, which the LGPL builds on.
configure_file("${LICENSE}" "${licenses}/GPL-3.0.txt" COPYONLY)
configure_file(/usr/share/common-licenses/LGPL-3 "${licenses}/LGPL-3.0.txt" COPYONLY)
configure_file("${TEMPLATE}" "${licenses}/README.txt" @ONLY)
