#include "os/posix/WriteBehind.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "os/FileApi.h"
#include "os/posix/Syscalls.h"

namespace os {

namespace {

// Writes everything or fails: short writes go on from where they stopped. Returns 0 or errno.
int writeAll(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t n = syscalls().write(fd, data, count);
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

}  // namespace

WriteBehind::WriteBehind(int fd)
    : fd_(fd),
      blocks_(std::make_unique_for_overwrite<char[]>(BlockCount * std::size_t{FileBlockSize})) {}

WriteBehind::~WriteBehind() {
    if (worker_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        handedOver_.notify_one();
        worker_.join();
    }
}

char* WriteBehind::block(int index) const {
    return blocks_.get() + static_cast<std::size_t>(index) * FileBlockSize;
}

int WriteBehind::Write(const char* data, std::size_t count) {
    while (count > 0) {
        if (const int error = error_.load()) {
            return error;
        }
        const std::size_t piece = std::min(count, FileBlockSize - filled_);
        std::memcpy(block(filling_) + filled_, data, piece);
        filled_ += piece;
        data += piece;
        count -= piece;
        if (filled_ == FileBlockSize) {
            if (const int error = handOver(true)) {
                return error;
            }
        }
    }
    return error_.load();
}

int WriteBehind::Finish() {
    if (filled_ > 0) {
        handOver(false);
    }
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return queued_ == 0; });
    return error_.load();
}

bool WriteBehind::startWorker() {
    try {
        worker_ = std::thread(&WriteBehind::run, this);
        ::pthread_setname_np(worker_.native_handle(), "write-behind");  // as profilers show it
        return true;
    } catch (const std::system_error&) {
        return false;  // no thread to be had: the caller writes in its own time instead
    }
}

// Gives the block being filled to the worker and moves on to the next, which is free once the
// worker has written what it held.
int WriteBehind::handOver(bool waitForAFreeBlock) {
    const std::size_t size = filled_;
    filled_ = 0;
    if (error_.load() != 0) {
        return error_.load();  // nothing more is written after a failure
    }
    // A file that ends within its first block is written at once, without a thread.
    if (!worker_.joinable() && (!waitForAFreeBlock || !startWorker())) {
        if (const int error = writeAll(fd_, block(filling_), size)) {
            error_.store(error);
        }
        return error_.load();
    }
    std::unique_lock lock(mutex_);
    sizes_[filling_] = size;
    ++queued_;
    filling_ = (filling_ + 1) % BlockCount;
    handedOver_.notify_one();
    if (waitForAFreeBlock) {
        written_.wait(lock, [this] { return queued_ < BlockCount; });
    }
    return error_.load();
}

void WriteBehind::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        handedOver_.wait(lock, [this] { return queued_ > 0 || stopping_; });
        if (queued_ == 0) {
            return;
        }
        const char* data = block(writing_);
        const std::size_t size = sizes_[writing_];
        lock.unlock();
        // After a failure the blocks still handed over are dropped unwritten.
        if (error_.load() == 0) {
            if (const int error = writeAll(fd_, data, size)) {
                error_.store(error);
            }
        }
        lock.lock();
        writing_ = (writing_ + 1) % BlockCount;
        --queued_;
        written_.notify_one();
    }
}

}  // namespace os
