// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing behind the caller, as an operating system's lazy writer does: the bytes are copied into
// a ring of a few fixed blocks, and a worker thread of the file's own writes the blocks once they
// are full, as many at a time as are full and next to each other, while the caller goes on
// filling the next. A failed write is kept: the next Write and
// Finish report it, and nothing more is written after it. For a file that is to be synced, the
// worker also starts the device's write of each run of blocks as soon as it has written it.

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>

#include "os/posix/WaitableCount.h"

namespace os {

class WriteBehind {
  public:
    /// Blocks in the ring, each FileBlockSize bytes: the memory a writing handle holds.
    static constexpr int BlockCount = 8;

    /// Writes to `fd`, which must stay open while the object lives, from its position; where
    /// `writeBack`, hands what it wrote on to the device at once (see WriteBack.h).
    explicit WriteBehind(int fd, bool writeBack = false);
    /// Waits until the worker has written every block handed to it.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    /// Takes all `count` bytes. Returns 0, or the errno of a failed earlier write once it is
    /// known; a caller that must wait for a free block learns of a failure while it waits.
    int Write(const char* data, std::size_t count);

    /// Writes what is pending and waits until all of it is written. Returns 0 or the errno of
    /// the first failed write.
    int Finish();

    /// The file's offset after every byte taken so far, as if all of them were written.
    off_t Position() const { return start_ + taken_; }

  private:
    char* Block(unsigned count) const;
    bool StartWorker();
    void HandOver(std::size_t size);
    void Run();

    struct FreePages {
        void operator()(char* pages) const;
    };

    const int fd_;
    const bool writeBack_;
    const off_t start_;      // the file's offset when the object was made
    off_t taken_ = 0;        // the caller's count of bytes taken
    off_t writtenUpTo_ = 0;  // the file's offset after the last run written: the worker's own
    const std::unique_ptr<char, FreePages> blocks_;  // whole pages of their own
    std::size_t filled_ = 0;                         // bytes in the block being filled
    unsigned handed_ = 0;                            // the caller's count of blocks handed over

    // How the two sides share these: see the ring's rules in WriteBehind.cpp.
    std::size_t sizes_[BlockCount] = {};
    WaitableCount handedOver_;
    WaitableCount written_;
    std::atomic<int> error_ = 0;  // the first failed write's errno
    std::thread worker_;          // started with the first full block
};

}  // namespace os
