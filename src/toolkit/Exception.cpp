// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Exception.h"

#include "os/ErrorCodes.h"
#include "os/LastError.h"

namespace toolkit {

EInOutError::EInOutError(int errorCode)
    : Exception(InOutErrorMessage(errorCode)), errorCode_(errorCode) {}

std::string InOutErrorMessage(int errorCode) {
    switch (errorCode) {
        case 2:
            return "File not found";
        case 3:
            return "Invalid filename";
        case 4:
            return "Too many open files";
        case 5:
            return "File access denied";
        default:
            return "I/O error " + std::to_string(errorCode);
    }
}

EInOutError LastInOutError() {
    return EInOutError(os::InOutErrorCode(os::GetLastError()));
}

}  // namespace toolkit
