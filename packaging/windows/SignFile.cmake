# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Signs the program or installer FILE with Authenticode, in place. The signed file is written
# beside it and only then takes its name, so a signing that fails (a wrong key or password, a
# time-stamping server that does not answer) leaves FILE as it was, unsigned, and nothing else.
# cmake -DFILE=... -DDESCRIPTION=... -DOSSLSIGNCODE=... -DCERTIFICATE=... -DKEY=...
#       [-DPASSWORD_FILE=...] [-DTIMESTAMP=URL] [-DURL=...] -P SignFile.cmake
foreach(setting FILE DESCRIPTION OSSLSIGNCODE CERTIFICATE KEY)
    if(NOT ${setting})
        message(FATAL_ERROR "SignFile.cmake needs ${setting}")
    endif()
endforeach()

set(command ${OSSLSIGNCODE} sign -certs ${CERTIFICATE} -key ${KEY} -h sha256 -n ${DESCRIPTION})
if(PASSWORD_FILE)
    list(APPEND command -readpass ${PASSWORD_FILE})
endif()
if(URL)
    list(APPEND command -i ${URL})
endif()
if(TIMESTAMP)
    list(APPEND command -ts ${TIMESTAMP})
endif()
set(signed "${FILE}.signing")
file(REMOVE "${signed}")
# Away from the terminal: after a wrong password OpenSSL would ask for another on it, and a build
# would wait there for an answer no one sees.
execute_process(COMMAND setsid --wait ${command} -in ${FILE} -out ${signed}
    INPUT_FILE /dev/null OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${signed}")
    message(FATAL_ERROR "Could not sign ${FILE} with ${CERTIFICATE}; osslsigncode said:\n${output}")
endif()
file(RENAME "${signed}" "${FILE}")
