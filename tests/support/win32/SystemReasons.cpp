#include "support/SystemReasons.h"

#include "os/LastError.h"

// After the headers whose names its macros would replace.
#include <windows.h>

namespace testing_support {

namespace {

DWORD codeOf(SystemFailure failure) {
    switch (failure) {
        case SystemFailure::FileNotFound:
            return ERROR_FILE_NOT_FOUND;
        case SystemFailure::FolderNotFound:
            return ERROR_PATH_NOT_FOUND;
        case SystemFailure::IsAFolder:
            return ERROR_ACCESS_DENIED;
    }
    return ERROR_SUCCESS;
}

}  // namespace

// The system's texts already end with a full stop.
std::string reasonFor(SystemFailure failure) {
    return os::SystemErrorText(static_cast<int>(codeOf(failure)));
}

}  // namespace testing_support
