#include "os/ReplacementFile.h"

#include <utility>

namespace os {

ReplacementFile::ReplacementFile(std::string temporaryPrefix)
    : temporaryPrefix_(std::move(temporaryPrefix)) {}

bool ReplacementFile::Close() {
    if (handle_ == INVALID_HANDLE_VALUE) {
        return true;
    }
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle);
}

}  // namespace os
