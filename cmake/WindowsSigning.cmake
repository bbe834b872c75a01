# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Authenticode signing of the Windows program, the installer and its uninstaller, with
# osslsigncode, when a certificate and its key are given; without them everything is unsigned.
# Sets QUILLECT_SIGNING_ARGUMENTS to the -D settings that packaging/windows/SignFile.cmake and
# MakeInstaller.cmake take (empty when unsigned), and QUILLECT_SIGNING_FILES to the files they
# read, so that a new certificate or password signs again.
set(QUILLECT_SIGN_CERTIFICATE "" CACHE FILEPATH
    "Code-signing certificate (PEM or DER, with its chain) for the Windows program and installer")
set(QUILLECT_SIGN_KEY "" CACHE FILEPATH "Private key of QUILLECT_SIGN_CERTIFICATE (PEM or DER)")
set(QUILLECT_SIGN_PASSWORD_FILE "" CACHE FILEPATH
    "File that holds the password of QUILLECT_SIGN_KEY, where it has one")
set(QUILLECT_SIGN_TIMESTAMP "" CACHE STRING
    "Web address of an RFC 3161 time-stamping server that dates the signatures; none if empty")

set(QUILLECT_SIGNING_ARGUMENTS)
set(QUILLECT_SIGNING_FILES)
if(NOT QUILLECT_SIGN_CERTIFICATE AND NOT QUILLECT_SIGN_KEY)
    if(QUILLECT_SIGN_PASSWORD_FILE OR QUILLECT_SIGN_TIMESTAMP)
        message(FATAL_ERROR "QUILLECT_SIGN_PASSWORD_FILE and QUILLECT_SIGN_TIMESTAMP need "
            "QUILLECT_SIGN_CERTIFICATE and QUILLECT_SIGN_KEY")
    endif()
    message(STATUS "Windows program and installer: unsigned (no QUILLECT_SIGN_CERTIFICATE)")
    return()
endif()
if(NOT QUILLECT_SIGN_CERTIFICATE OR NOT QUILLECT_SIGN_KEY)
    message(FATAL_ERROR "Signing needs both QUILLECT_SIGN_CERTIFICATE and QUILLECT_SIGN_KEY")
endif()
foreach(setting QUILLECT_SIGN_CERTIFICATE QUILLECT_SIGN_KEY QUILLECT_SIGN_PASSWORD_FILE)
    if(${setting})
        if(NOT IS_ABSOLUTE "${${setting}}" OR NOT EXISTS "${${setting}}")
            message(FATAL_ERROR "${setting}: no such file: ${${setting}} (give a full path)")
        endif()
        list(APPEND QUILLECT_SIGNING_FILES "${${setting}}")
    endif()
endforeach()
find_program(QUILLECT_OSSLSIGNCODE osslsigncode REQUIRED)
list(APPEND QUILLECT_SIGNING_ARGUMENTS
    -DOSSLSIGNCODE=${QUILLECT_OSSLSIGNCODE}
    -DCERTIFICATE=${QUILLECT_SIGN_CERTIFICATE}
    -DKEY=${QUILLECT_SIGN_KEY}
    -DPASSWORD_FILE=${QUILLECT_SIGN_PASSWORD_FILE}
    -DTIMESTAMP=${QUILLECT_SIGN_TIMESTAMP})
message(STATUS "Windows program and installer: signed with ${QUILLECT_SIGN_CERTIFICATE}")
