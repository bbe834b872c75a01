# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the installer's lists of the files in FOLDER: INSTALL_LIST, the NSIS commands that
# install them under $INSTDIR, and UNINSTALL_LIST, those that remove exactly them again, so the
# uninstaller never removes anything it did not install.
# cmake -DFOLDER=... -DINSTALL_LIST=... -DUNINSTALL_LIST=... -P ListFiles.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${FOLDER}" "${FOLDER}/*")
if(NOT files)
    message(FATAL_ERROR "No files in ${FOLDER} to install")
endif()
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
set(current "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windowsFile "${file}")
    string(REPLACE "/" "\\" windowsFolder "${folder}")
    if(NOT folder STREQUAL current)
        set(current "${folder}")
        if(folder STREQUAL "")
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install "SetOutPath \"$INSTDIR\\${windowsFolder}\"\n")
            list(APPEND folders "${windowsFolder}")
        endif()
    endif()
    string(APPEND install "File \"${FOLDER}/${file}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${windowsFile}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(APPEND uninstall "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE "${INSTALL_LIST}" "${install}")
file(WRITE "${UNINSTALL_LIST}" "${uninstall}")
