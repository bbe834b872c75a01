# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Strips the debug information and unneeded symbols from every program and DLL in FOLDER.
# cmake -DSTRIP=... -DFOLDER=... -P StripFolder.cmake
file(GLOB_RECURSE binaries "${FOLDER}/*.exe" "${FOLDER}/*.dll")
foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
