#pragma once

// Writing behind the caller, as an operating system's lazy writer does: the bytes are copied into
// a ring of a few fixed blocks, and a worker thread of the file's own writes each block once it
// is full while the caller goes on filling the next. A failed write is kept: the next Write and
// Finish report it, and nothing more is written after it.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>

namespace os {

class WriteBehind {
  public:
    /// Blocks in the ring, each FileBlockSize bytes: the memory a writing handle holds.
    static constexpr int BlockCount = 4;

    /// Writes to `fd`, which must stay open while the object lives.
    explicit WriteBehind(int fd);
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

  private:
    char* block(int index) const;
    bool startWorker();
    int handOver(bool waitForAFreeBlock);
    void run();

    const int fd_;
    const std::unique_ptr<char[]> blocks_;
    int filling_ = 0;         // the block the caller fills
    std::size_t filled_ = 0;  // bytes in it so far
    int writing_ = 0;         // the worker's next block

    std::mutex mutex_;
    std::condition_variable handedOver_;  // to the worker: a block, or the end
    std::condition_variable written_;     // to the caller: a block is free again
    std::size_t sizes_[BlockCount] = {};  // under mutex_, with queued_ and stopping_
    int queued_ = 0;                      // blocks handed over and not yet written
    bool stopping_ = false;
    std::atomic<int> error_ = 0;  // the first failed write's errno
    std::thread worker_;          // started with the first full block
};

}  // namespace os
