// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Owners of what the layer opens for itself, closed on every path out of the code that opened
// them. Handles given to the program are the handle table's, closed by CloseHandle.

#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace os {

/// Owns a descriptor, -1 for none, and closes it when it goes.
class UniqueDescriptor {
  public:
    explicit UniqueDescriptor(int fd = -1) : fd_(fd) {}
    ~UniqueDescriptor() { Reset(); }
    UniqueDescriptor(UniqueDescriptor&& other) noexcept : fd_(other.Release()) {}
    UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
        Reset(other.Release());
        return *this;
    }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

    /// Gives the descriptor up without closing it.
    int Release() { return std::exchange(fd_, -1); }

    void Reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_;
};

struct CloseDirectory {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

/// Owns an open directory stream.
using UniqueDirectory = std::unique_ptr<DIR, CloseDirectory>;

}  // namespace os
