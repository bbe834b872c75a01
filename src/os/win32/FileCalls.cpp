// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/win32/FileCalls.h"

namespace os::win32 {

FileCalls& FileCallsInForce() {
    // Never destroyed: a handle still open at exit writes what it held back through it.
    static FileCalls* const inForce = new FileCalls{
        ::ReadFile, ::WriteFile, ::SetFileInformationByHandle, ::FlushFileBuffers, ::MoveFileExW};
    return *inForce;
}

ScopedFileCalls::ScopedFileCalls() : saved_(FileCallsInForce()) {}

ScopedFileCalls::~ScopedFileCalls() {
    FileCallsInForce() = saved_;
}

}  // namespace os::win32
