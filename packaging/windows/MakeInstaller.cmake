# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the installer OUTPUT from exactly the files of FOLDER, with the settings of the build
# (SETTINGS, which packaging/windows/CMakeLists.txt writes), signed when given SignFile.cmake's
# settings, its uninstaller too. OUTPUT only appears once it is whole, and signed where asked: a
# failure leaves none, so the build never takes an earlier or unsigned one for it.
# cmake -DSETTINGS=... -DFOLDER=... -DOUTPUT=... [signing settings] -P MakeInstaller.cmake
include("${SETTINGS}")
# makensis reads the lists from its script's folder, not from here.
get_filename_component(FOLDER "${FOLDER}" ABSOLUTE)
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)
# The signatures name the project's home page as where to learn more.
set(URL "${HOMEPAGE}")
file(REMOVE "${OUTPUT}")
get_filename_component(name "${OUTPUT}" NAME)
set(work "${OUTPUT}.parts")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

set(INSTALL_LIST "${work}/install-files.nsh")
set(UNINSTALL_LIST "${work}/uninstall-files.nsh")
include("${CMAKE_CURRENT_LIST_DIR}/ListFiles.cmake")

# makensis writes the uninstaller at its start and runs the command given here on it before it
# packs it, so the installer carries it signed.
set(signing "${work}/uninstaller-signing.nsh")
set(sign_settings)
if(CERTIFICATE)
    set(settings "")
    foreach(setting OSSLSIGNCODE CERTIFICATE KEY PASSWORD_FILE TIMESTAMP URL)
        string(APPEND settings "set(${setting} [==[${${setting}}]==])\n")
        list(APPEND sign_settings "-D${setting}=${${setting}}")
    endforeach()
    file(WRITE "${work}/sign-uninstaller.cmake" "${settings}"
        "set(DESCRIPTION [==[${PRODUCT} uninstaller]==])\n"
        "include([==[${CMAKE_CURRENT_LIST_DIR}/SignFile.cmake]==])\n")
    foreach(path "${CMAKE_COMMAND}" "${work}")
        if(path MATCHES "[\"'$`]")
            message(FATAL_ERROR "Cannot sign the uninstaller from ${path}: a shell command "
                "would read its quotes or dollar signs")
        endif()
    endforeach()
    file(WRITE "${signing}" "!uninstfinalize '\"${CMAKE_COMMAND}\" \"-DFILE=%1\" "
        "-P \"${work}/sign-uninstaller.cmake\"' = 0\n")
else()
    file(WRITE "${signing}" "; unsigned\n")
endif()

set(unsigned "${work}/${name}")
execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DPUBLISHER=${PUBLISHER}
        -DPROGRAM=${PROGRAM} -DICON=${ICON} -DLICENSE=${LICENSE} -DHOMEPAGE=${HOMEPAGE}
        -DINSTALL_LIST=${INSTALL_LIST} -DUNINSTALL_LIST=${UNINSTALL_LIST}
        -DUNINSTALLER_SIGNING=${signing} -DOUTFILE=${unsigned} ${SCRIPT}
    INPUT_FILE /dev/null RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "makensis could not make ${name}")
endif()
if(CERTIFICATE)
    execute_process(COMMAND ${CMAKE_COMMAND} -DFILE=${unsigned}
            "-DDESCRIPTION=${PRODUCT} ${VERSION} setup" ${sign_settings}
            -P ${CMAKE_CURRENT_LIST_DIR}/SignFile.cmake
        INPUT_FILE /dev/null RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        file(REMOVE_RECURSE "${work}")
        message(FATAL_ERROR "The installer ${name} was not made: it could not be signed")
    endif()
endif()
file(RENAME "${unsigned}" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
