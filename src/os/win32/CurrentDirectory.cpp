// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/CurrentDirectory.h"

#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

// Asks until the buffer fits: a folder of 300 characters first answers 301, the buffer grows to
// that, and the next call answers 300. An empty string means the system failed.
std::string GetCurrentDirectoryA() {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0) {
            return {};
        }
        // On success the length leaves out the terminator, so it is always below the buffer's
        // size.
        if (length < folder.size()) {
            folder.resize(length);
            return win32::ProgramPath(folder);
        }
        folder.resize(length);  // the size it needs, terminator included
    }
}

bool SetCurrentDirectoryA(const std::string& path) {
    win32::QuietDriveErrors quiet;
    if (path.empty()) {
        ::SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    const std::wstring folder = win32::SystemPath(path);
    return !folder.empty() && ::SetCurrentDirectoryW(folder.c_str()) != 0;
}

}  // namespace os
