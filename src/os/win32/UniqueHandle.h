// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Owners of the system handles the layer opens for itself, closed on every path out of the code
// that opened them. Handles given to the program are closed by CloseHandle.

#include "os/Owner.h"
#include "os/win32/WindowsHeaders.h"

namespace os::win32 {

/// A handle that `Close` closes. The system gives some handles as null where it fails and others
/// as INVALID_HANDLE_VALUE: neither is one. A caller that reports the last error takes it before
/// the handle is closed.
template <BOOL(WINAPI* Close)(HANDLE)>
struct HandleTraits {
    using Value = HANDLE;
    static HANDLE InvalidValue() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE handle) {
        return handle != INVALID_HANDLE_VALUE && handle != nullptr;
    }
    static bool Free(HANDLE handle) { return Close(handle) != 0; }
};

/// An open file, folder or process.
using UniqueHandle = Owner<HandleTraits<::CloseHandle>>;
/// A search of a folder.
using UniqueSearch = Owner<HandleTraits<::FindClose>>;

}  // namespace os::win32
