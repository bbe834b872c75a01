// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/WriteBehind.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

#include "os/FileApi.h"
#include "os/posix/Syscalls.h"
#include "os/posix/ThreadName.h"
#include "os/posix/WriteBack.h"

// The ring's rules. Block n of the ring is block n % BlockCount, counted from the file's start.
// - Blocks [written_, handedOver_) are the worker's: the caller touches neither their bytes nor
//   their sizes. Block handed_ is the caller's, being filled; there are never more than
//   BlockCount blocks handed over and not yet written, so it is free.
// - handed_ is the caller's own copy of handedOver_. The caller sets a block's size before it
//   raises handedOver_ past it, and the worker reads the size after it has seen the raise: the
//   count's release and acquire carry the size and the bytes across.
// - A full block has FileBlockSize bytes; a shorter one is the file's last. A size of 0 tells
//   the worker to stop once everything before it is written.
// - The worker writes every block ready and next to the one before in one write, up to the
//   ring's end, and then raises written_ past them.
// - error_ holds the first failed write's errno, set once; from then on, blocks handed over are
//   given back unwritten and the caller takes nothing more.
// - Until the first block is full there is no worker; where no thread is to be had, the caller
//   writes each block itself and the counts stay at 0.

namespace os {

namespace {

// Writes everything or fails: short writes go on from where they stopped. Returns 0 or errno.
int WriteAll(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t n = SyscallsInForce().write(fd, data, count);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return ENOSPC;  // a write that moves nothing would otherwise loop for ever
        }
        data += n;
        count -= static_cast<std::size_t>(n);
    }
    return 0;
}

// The ring takes whole pages of its own. Measured, a ring starting on a page the heap shared
// with other objects made the join a third slower; on pages of its own it was as fast at any
// offset within its first page.
char* AllocatePages(std::size_t size) {
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* pages = std::aligned_alloc(pageSize, (size + pageSize - 1) / pageSize * pageSize);
    if (pages == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<char*>(pages);
}

}  // namespace

void WriteBehind::FreePages::operator()(char* pages) const {
    std::free(pages);
}

WriteBehind::WriteBehind(int fd, bool writeBack)
    : fd_(fd),
      writeBack_(writeBack),
      start_(::lseek(fd, 0, SEEK_CUR)),
      writtenUpTo_(start_),
      blocks_(AllocatePages(BlockCount * std::size_t{FileBlockSize})) {}

WriteBehind::~WriteBehind() {
    if (worker_.joinable()) {
        written_.AwaitUntil([this](unsigned written) { return written == handed_; });
        HandOver(0);
        worker_.join();
    }
}

char* WriteBehind::Block(unsigned count) const {
    return blocks_.get() + std::size_t{count % BlockCount} * FileBlockSize;
}

int WriteBehind::Write(const char* data, std::size_t count) {
    taken_ += static_cast<off_t>(count);
    while (count > 0) {
        if (const int error = error_.load()) {
            return error;
        }
        const std::size_t piece = std::min(count, FileBlockSize - filled_);
        std::memcpy(Block(handed_) + filled_, data, piece);
        filled_ += piece;
        data += piece;
        count -= piece;
        if (filled_ < FileBlockSize) {
            continue;
        }
        filled_ = 0;
        if (!worker_.joinable() && !StartWorker()) {
            if (const int error = WriteAll(fd_, Block(handed_), FileBlockSize)) {
                error_.store(error);
            }
            continue;
        }
        HandOver(FileBlockSize);
        // The next block is free once the worker has written what it held before.
        written_.AwaitUntil([this](unsigned written) { return handed_ - written < BlockCount; });
    }
    return error_.load();
}

int WriteBehind::Finish() {
    const std::size_t pending = filled_;
    filled_ = 0;
    if (pending > 0 && error_.load() == 0) {
        // A file that ends within its first block is written at once, without a thread.
        if (worker_.joinable()) {
            HandOver(pending);
        } else if (const int error = WriteAll(fd_, Block(handed_), pending)) {
            error_.store(error);
        }
    }
    written_.AwaitUntil([this](unsigned written) { return written == handed_; });
    return error_.load();
}

bool WriteBehind::StartWorker() {
    try {
        worker_ = std::thread(&WriteBehind::Run, this);
        NameThread(worker_, "write-behind");
        return true;
    } catch (const std::system_error&) {
        return false;  // no thread to be had: the caller writes in its own time instead
    }
}

void WriteBehind::HandOver(std::size_t size) {
    sizes_[handed_ % BlockCount] = size;
    handedOver_.Raise(++handed_);
}

void WriteBehind::Run() {
    for (unsigned done = 0;;) {
        handedOver_.AwaitUntil([done](unsigned handed) { return handed != done; });
        const unsigned handed = handedOver_.Load();
        // The blocks handed over that lie one after the other in the ring go in one write: a
        // large write costs the system far less per byte than several small ones.
        unsigned end = done;
        std::size_t bytes = 0;
        while (end != handed && sizes_[end % BlockCount] != 0) {
            const std::size_t size = sizes_[end % BlockCount];
            bytes += size;
            ++end;
            if (size < FileBlockSize || end % BlockCount == 0) {
                break;  // a short block ends the file; the ring's end ends the run of blocks
            }
        }
        if (end == done) {
            return;  // told to stop, everything before written
        }
        // After a failure the blocks still handed over are dropped unwritten.
        if (error_.load() == 0) {
            if (const int error = WriteAll(fd_, Block(done), bytes)) {
                error_.store(error);
            } else if (writeBack_) {
                // While the caller fills the next blocks, the device writes these: the sync at
                // the end then waits for little more than the last of them.
                StartWriteBack(fd_, writtenUpTo_, static_cast<off_t>(bytes));
                writtenUpTo_ += static_cast<off_t>(bytes);
            }
        }
        done = end;
        written_.Raise(done);
    }
}

}  // namespace os
