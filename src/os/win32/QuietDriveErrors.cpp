// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/win32/QuietDriveErrors.h"
#include "os/win32/WindowsHeaders.h"

namespace os::win32 {

QuietDriveErrors::QuietDriveErrors() {
    // Changing the mode must not disturb the error code of the call this surrounds.
    const DWORD lastError = ::GetLastError();
    ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous_);
    ::SetLastError(lastError);
}

QuietDriveErrors::~QuietDriveErrors() {
    const DWORD lastError = ::GetLastError();
    ::SetThreadErrorMode(previous_, nullptr);
    ::SetLastError(lastError);
}

}  // namespace os::win32
