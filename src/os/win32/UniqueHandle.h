// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Owners of the system handles the layer opens for itself, closed on every path out of the code
// that opened them. Handles given to the program are closed by CloseHandle.

#include <utility>

#include "os/win32/WindowsHeaders.h"

namespace os::win32 {

/// Owns a handle that `Close` closes; INVALID_HANDLE_VALUE for none.
template <BOOL(WINAPI* Close)(HANDLE)>
class UniqueHandleOf {
  public:
    explicit UniqueHandleOf(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~UniqueHandleOf() { Reset(); }
    UniqueHandleOf(UniqueHandleOf&& other) noexcept : handle_(other.Release()) {}
    UniqueHandleOf& operator=(UniqueHandleOf&& other) noexcept {
        Reset(other.Release());
        return *this;
    }

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

    /// Gives the handle up without closing it.
    HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

    /// Closes what it holds; a caller that reports the last error takes it first.
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (Valid()) {
            Close(handle_);
        }
        handle_ = handle;
    }

  private:
    HANDLE handle_;
};

/// An open file, folder or process.
using UniqueHandle = UniqueHandleOf<::CloseHandle>;
/// A search of a folder.
using UniqueSearch = UniqueHandleOf<::FindClose>;

}  // namespace os::win32
