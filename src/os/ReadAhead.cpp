// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReadAhead.h"

#include <algorithm>
#include <cstring>

#include "os/FileApi.h"

namespace os {

// Copies from the buffered block while it holds unread bytes, and calls `read` at most once, only
// when it is empty.
int ReadAhead::Read(char* buffer, int count, const std::function<int(char*, int)>& read) {
    if (start_ == end_) {
        start_ = end_ = 0;
        if (count >= FileBlockSize) {
            return read(buffer, count);
        }
        if (!block_) {
            block_ = std::make_unique_for_overwrite<char[]>(FileBlockSize);
        }
        const int n = read(block_.get(), FileBlockSize);
        if (n < 0) {
            return -1;
        }
        end_ = n;
    }
    // With 100 bytes left, a request for 300 returns 100 without refilling.
    const int taken = std::min(count, end_ - start_);
    if (taken > 0) {
        std::memcpy(buffer, block_.get() + start_, static_cast<std::size_t>(taken));
        start_ += taken;
    }
    return taken;
}

int ReadAhead::TakeBack() {
    const int unread = end_ - start_;
    // Both ends meet again, so a second call returns 0 and the next Read calls `read`.
    start_ = end_ = 0;
    return unread;
}

}  // namespace os
