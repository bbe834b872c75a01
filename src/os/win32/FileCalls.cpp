// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/win32/FileCalls.h"

namespace os::win32 {

FileCalls FileCalls::Real() {
    return {::ReadFile, ::WriteFile, ::SetFileInformationByHandle, ::FlushFileBuffers,
            ::MoveFileExW};
}

}  // namespace os::win32
