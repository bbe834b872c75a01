#include "os/win32/FileCalls.h"

namespace os::win32 {

FileCalls& FileCallsInForce() {
    static FileCalls inForce{::ReadFile, ::WriteFile, ::SetFileInformationByHandle};
    return inForce;
}

ScopedFileCalls::ScopedFileCalls() : saved_(FileCallsInForce()) {}

ScopedFileCalls::~ScopedFileCalls() {
    FileCallsInForce() = saved_;
}

}  // namespace os::win32
