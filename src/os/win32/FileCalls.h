// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system calls the file layer reads, writes, renames and syncs with, where a test needs to see
// them, in the order they come, or make them fail on demand: a write refused half-way, as on a
// full disk; a rename or a change of attributes through an open file refused, as some shares and
// drives refuse them; a sync unsupported or failed. Production code never changes them.

#include <functional>

#include "os/CallTable.h"
#include "os/win32/WindowsHeaders.h"

namespace os::win32 {

// Each call may be any callable, so that a fake keeps its own state.
struct FileCalls {
    std::function<BOOL(HANDLE file, LPVOID buffer, DWORD count, LPDWORD read,
                       LPOVERLAPPED overlapped)>
        readFile;
    std::function<BOOL(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written,
                       LPOVERLAPPED overlapped)>
        writeFile;
    std::function<BOOL(HANDLE file, FILE_INFO_BY_HANDLE_CLASS what, LPVOID information, DWORD size)>
        setFileInformationByHandle;
    std::function<BOOL(HANDLE file)> flushFileBuffers;
    std::function<BOOL(LPCWSTR existing, LPCWSTR replacement, DWORD flags)> moveFileEx;

    /// The system's own.
    static FileCalls Real();
};

inline FileCalls& FileCallsInForce() {
    return CallsInForce<FileCalls>();
}
using ScopedFileCalls = ScopedCalls<FileCalls>;

}  // namespace os::win32
