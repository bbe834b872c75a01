// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A handle's read-ahead: requests smaller than a block are served from one block read at once,
// larger ones go to the system whole. The same on every system, over the system's own read.

#include <functional>
#include <memory>

#include "os/WindowsMacroCheck.h"

namespace os {

class ReadAhead {
  public:
    /// Reads up to `count` bytes into `buffer` with `read`, which reads up to its count into its
    /// buffer and returns the number read, 0 at end of file, or -1 with the system's reason set.
    /// Returns as `read` does; a failure leaves the reason as `read` set it.
    int Read(char* buffer, int count, const std::function<int(char*, int)>& read);

    /// Forgets what was read ahead and not yet taken, and returns how many bytes that was: the
    /// file's position is that far past what the caller has read.
    int TakeBack();

    /// How many bytes were read ahead and not yet taken.
    int Unread() const { return end_ - start_; }

  private:
    std::unique_ptr<char[]> block_;  // allocated once needed; its size never changes
    int start_ = 0;                  // unread read-ahead is block_[start_, end_)
    int end_ = 0;
};

}  // namespace os
