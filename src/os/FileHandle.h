// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The owner of a handle of this layer's: closed with CloseHandle on every path out of the code
// that holds it, so that what was written behind is written and the file is let go of.

#include <utility>

#include "os/FileApi.h"
#include "os/WindowsMacroCheck.h"

namespace os {

class FileHandle {
  public:
    /// Holds `handle`; NoFile for none.
    explicit FileHandle(File handle = NoFile) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept : handle_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = other.Release();
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    File Get() const { return handle_; }
    bool Valid() const { return handle_ != NoFile; }

    /// Gives the handle up without closing it.
    File Release() { return std::exchange(handle_, NoFile); }

    /// Closes it now, as CloseHandle does: false, with GetLastError(), when what was written
    /// behind could not be written or the close failed. True when it holds nothing.
    bool Close() { return !Valid() || CloseHandle(Release()); }

  private:
    File handle_;
};

}  // namespace os
