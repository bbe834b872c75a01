// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SystemReasons.h"

#include "os/LastError.h"

// After the headers whose names its macros would replace.
#include <windows.h>

namespace testing_support {

// Maps each failure to the Windows code the tests expect for it. The mapping cannot be turned
// round, since IsAFolder and NotForWriting share ERROR_ACCESS_DENIED.
int codeFor(SystemFailure failure) {
    switch (failure) {
        case SystemFailure::FileNotFound:
            return ERROR_FILE_NOT_FOUND;
        case SystemFailure::FolderNotFound:
            return ERROR_PATH_NOT_FOUND;
        case SystemFailure::FileExists:
            return ERROR_FILE_EXISTS;
        case SystemFailure::NameTaken:
            // Windows has two codes for a name in use: creating a new file over an old one gives
            // ERROR_FILE_EXISTS, while making a folder whose name is taken gives this one.
            return ERROR_ALREADY_EXISTS;
        case SystemFailure::IsAFolder:
            return ERROR_ACCESS_DENIED;
        case SystemFailure::NotAFolder:
            return ERROR_DIRECTORY;
        case SystemFailure::IsADevice:
            return ERROR_INVALID_NAME;
        case SystemFailure::InUse:
            return ERROR_SHARING_VIOLATION;
        case SystemFailure::InvalidHandle:
            return ERROR_INVALID_HANDLE;
        case SystemFailure::NotForWriting:
            return ERROR_ACCESS_DENIED;
        case SystemFailure::NotReady:
            return ERROR_NOT_READY;
        case SystemFailure::DiskFull:
            return ERROR_DISK_FULL;
        case SystemFailure::NetworkGone:
            return ERROR_NETNAME_DELETED;
    }
    // Reached only by a value that is none of the cases above.
    return ERROR_SUCCESS;
}

// The system's texts already end with a full stop.
std::string reasonFor(SystemFailure failure) {
    // Goes through codeFor, so the text and the code for a failure cannot drift apart.
    return os::SystemErrorText(codeFor(failure));
}

}  // namespace testing_support
