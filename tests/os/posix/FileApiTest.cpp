// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the POSIX file layer alone does: links and FIFOs, its table of handles, locks other
// programs can see, and how it carries on through, and reports, what the system calls do.
#include "os/FileApi.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "os/FileHandle.h"
#include "os/posix/DescriptorHandle.h"
#include "os/posix/Syscalls.h"
#include "os/posix/UniqueDescriptor.h"
#include "os/posix/WriteBehind.h"
#include "support/FileRequests.h"
#include "support/PatternedBytes.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::createForWriting;
using testing_support::openForReading;
using testing_support::patternedBytes;
using testing_support::readInRequests;
using testing_support::TemporaryFolder;
using testing_support::writeInRequests;

namespace {

constexpr size_t ring = WriteBehind::BlockCount * size_t{FileBlockSize};

}  // namespace

// A FIFO would block its reader, and its writer without a reader: it is refused before either.
TEST(FileApi, FifosAreRefusedAsNoFileWithoutBlocking) {
    TemporaryFolder folder;
    ASSERT_EQ(::mkfifo("pipe.mpg", 0644), 0);
    EXPECT_EQ(openForReading("pipe.mpg"), NoFile);
    EXPECT_EQ(GetLastError(), ENOTSUP);
    EXPECT_EQ(createForWriting("pipe.mpg"), NoFile);
    EXPECT_EQ(GetLastError(), ENOTSUP);
}

TEST(FileApi, LinksToRegularFilesOpen) {
    TemporaryFolder folder;
    folder.writeFile("real.mpg", "bytes");
    ASSERT_EQ(::symlink("real.mpg", "link.mpg"), 0);
    const File in = openForReading("link.mpg");
    ASSERT_NE(in, NoFile);
    EXPECT_EQ(readInRequests(in), "bytes");
    CloseHandle(in);
}

// Handles are entries of the layer's own table: one it never gave out and one it took back are
// refused as the invalid handle is, without touching any descriptor.
TEST(FileApi, HandlesTheTableDoesNotHoldFailWithoutEffect) {
    TemporaryFolder folder;
    folder.writeFile("clip.mpg", "content");
    const File closed = openForReading("clip.mpg");
    ASSERT_NE(closed, NoFile);
    ASSERT_TRUE(CloseHandle(closed));
    char buffer[16];
    for (const File bad : {closed, File{12345}}) {
        SCOPED_TRACE(static_cast<std::intptr_t>(bad));
        EXPECT_EQ(ReadFile(bad, buffer, sizeof buffer), -1);
        EXPECT_EQ(GetLastError(), EBADF);
        EXPECT_FALSE(WriteFile(bad, buffer, sizeof buffer));
        EXPECT_EQ(GetLastError(), EBADF);
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), EBADF);
    }
    EXPECT_EQ(folder.readFile("clip.mpg"), "content");
}

namespace {

// A lock another program takes on the file, as flock() takes it, on an open of its own; released
// with the object.
class LockByAnotherProgram {
  public:
    LockByAnotherProgram(const std::string& name, int operation)
        : fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {
        locked_ = fd_.Valid() && ::flock(fd_.Get(), operation | LOCK_NB) == 0;
    }

    bool Locked() const { return locked_; }

  private:
    UniqueDescriptor fd_;
    bool locked_ = false;
};

}  // namespace

// Sharing holds against other programs that take flock() locks, the lock POSIX programs take.
TEST(FileApi, SharingHoldsAgainstOtherProgramsLocks) {
    TemporaryFolder folder;
    folder.writeFile("clip.mpg", "content");
    {
        const LockByAnotherProgram reader("clip.mpg", LOCK_SH);
        ASSERT_TRUE(reader.Locked());
        const File input = openForReading("clip.mpg");
        EXPECT_NE(input, NoFile) << "readers share with readers";
        CloseHandle(input);
        EXPECT_EQ(createForWriting("clip.mpg"), NoFile);
        EXPECT_EQ(GetLastError(), EBUSY);
    }
    {
        const LockByAnotherProgram writer("clip.mpg", LOCK_EX);
        ASSERT_TRUE(writer.Locked());
        EXPECT_EQ(openForReading("clip.mpg"), NoFile);
        EXPECT_EQ(GetLastError(), EBUSY);
    }
    EXPECT_EQ(folder.readFile("clip.mpg"), "content");

    const File output = createForWriting("clip.mpg");
    ASSERT_NE(output, NoFile);
    EXPECT_FALSE(LockByAnotherProgram("clip.mpg", LOCK_SH).Locked());
    CloseHandle(output);
    EXPECT_TRUE(LockByAnotherProgram("clip.mpg", LOCK_SH).Locked());
}

// A name is joined to the current directory as it is written: after a link, ".." leads to the
// link's target's parent, which no rewriting of the name can know.
TEST(FileApi, FullPathsKeepTheNameAsItIsWritten) {
    TemporaryFolder folder;
    EXPECT_EQ(GetFullPathNameA("../out.mpg"), folder.path() + "/../out.mpg");
    EXPECT_EQ(GetFullPathNameA("./a//b.mpg"), folder.path() + "/./a//b.mpg");
}

TEST(FileApi, InterruptedAndShortSystemCallsAreCarriedOn) {
    TemporaryFolder folder;
    const std::string data = patternedBytes(FileBlockSize * 2 + 3000);
    folder.writeFile("in.bin", data);
    ScopedSyscalls restore;
    // Every other call is interrupted; the rest move at most 1000 bytes.
    SyscallsInForce().read = [calls = 0](int fd, void* buffer, size_t count) mutable -> ssize_t {
        if (++calls % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::read(fd, buffer, std::min<size_t>(count, 1000));
    };
    SyscallsInForce().write = [calls = 0](int fd, const void* buffer,
                                          size_t count) mutable -> ssize_t {
        if (++calls % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::write(fd, buffer, std::min<size_t>(count, 1000));
    };
    const File in = openForReading("in.bin");
    const std::string read = readInRequests(in);
    CloseHandle(in);
    EXPECT_EQ(read, data);

    const File out = createForWriting("out.bin");
    ASSERT_TRUE(WriteFile(out, data.data(), static_cast<int>(data.size())));
    ASSERT_TRUE(CloseHandle(out));
    EXPECT_EQ(folder.readFile("out.bin"), data);
}

// Where many small files are joined, each call counts: a read that comes short exactly where
// the file ended when it was opened has found the end, and the next read says so without asking
// the system again. A file that grew meanwhile is read to the end the system finds.
TEST(FileApi, AShortReadAtTheSizeSeenAtTheOpenFindsTheEndWithoutAnotherCall) {
    TemporaryFolder folder;
    struct Case {
        std::size_t size;   // when opened
        std::size_t grown;  // by another writer, after the open and before the first read
        int systemReads;    // to the end, the read that says so included
    };
    for (const Case& c :
         {Case{0, 0, 1}, Case{1000, 0, 1}, Case{FileBlockSize + 5, 0, 2}, Case{1000, 24, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.size << " bytes grown by " << c.grown);
        const std::string data = patternedBytes(c.size + c.grown, 1);
        folder.writeFile("clip.mpg", data.substr(0, c.size));
        ScopedSyscalls restore;
        int systemReads = 0;
        SyscallsInForce().read = [&systemReads](int fd, void* buffer, size_t count) {
            ++systemReads;
            return ::read(fd, buffer, count);
        };
        FileHandle reader(openForReading("clip.mpg"));
        ASSERT_TRUE(reader.Valid());
        folder.writeFile("clip.mpg", data);
        EXPECT_EQ(readInRequests(reader.Get()), data);
        EXPECT_EQ(systemReads, c.systemReads);
    }
}

// A file opened for reading alone keeps the O_NONBLOCK of its open, which no system applies to a
// regular file's reads; should one answer that a read would block, the file is made to block and
// the read is asked again. A file that blocks already has that answer reported.
TEST(FileApi, AReadThatWouldBlockIsAskedAgainOnceTheFileBlocks) {
    TemporaryFolder folder;
    folder.writeFile("clip.mpg", "bytes");
    for (const bool evenWhenBlocking : {false, true}) {
        SCOPED_TRACE(evenWhenBlocking ? "would block even when blocking" : "would not block");
        ScopedSyscalls restore;
        SyscallsInForce().read = [evenWhenBlocking](int fd, void* buffer, size_t count) -> ssize_t {
            if (!evenWhenBlocking && (::fcntl(fd, F_GETFL) & O_NONBLOCK) == 0) {
                return ::read(fd, buffer, count);
            }
            errno = EAGAIN;
            return -1;
        };
        FileHandle file(openForReading("clip.mpg"));
        ASSERT_TRUE(file.Valid());
        char buffer[16];
        const int read = ReadFile(file.Get(), buffer, sizeof buffer);
        if (evenWhenBlocking) {
            EXPECT_EQ(read, -1);
            EXPECT_EQ(GetLastError(), EAGAIN);
        } else {
            ASSERT_EQ(read, 5);
            EXPECT_EQ(std::string(buffer, 5), "bytes");
        }
        EXPECT_EQ(::fcntl(DescriptorOf(file.Get()), F_GETFL) & O_NONBLOCK, 0);
    }
}

TEST(FileApi, AFailingReadIsReportedAfterTheBytesBeforeIt) {
    TemporaryFolder folder;
    folder.writeFile("in.bin", patternedBytes(FileBlockSize * 3));
    ScopedSyscalls restore;
    SyscallsInForce().read = [calls = 0](int fd, void* buffer, size_t count) mutable -> ssize_t {
        if (++calls == 2) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, count);
    };
    const File in = openForReading("in.bin");
    std::vector<char> buffer(8192);
    int total = 0;
    int n;
    while ((n = ReadFile(in, buffer.data(), 8192)) > 0) {
        total += n;
    }
    EXPECT_EQ(n, -1);
    EXPECT_EQ(GetLastError(), EIO);
    EXPECT_EQ(total, FileBlockSize);
    CloseHandle(in);
}

TEST(FileApi, BlocksAreWrittenOnAThreadOfTheirOwnAndItsFailureReachesTheCaller) {
    TemporaryFolder folder;
    std::atomic<int> writes = 0;
    std::atomic<size_t> written = 0;
    std::atomic<bool> onTheCallersThread = false;
    const std::thread::id caller = std::this_thread::get_id();
    ScopedSyscalls restore;
    SyscallsInForce().write = [&](int fd, const void* buffer, size_t count) -> ssize_t {
        onTheCallersThread = onTheCallersThread || std::this_thread::get_id() == caller;
        if (++writes == 3) {
            errno = EIO;
            return -1;
        }
        const ssize_t n = ::write(fd, buffer, count);
        written += static_cast<size_t>(std::max<ssize_t>(n, 0));
        return n;
    };
    const std::string data = patternedBytes(3 * ring);
    const File out = createForWriting("out.bin");
    EXPECT_LT(writeInRequests(out, data), data.size());
    EXPECT_EQ(GetLastError(), EIO);
    EXPECT_FALSE(CloseHandle(out));
    EXPECT_EQ(GetLastError(), EIO);
    EXPECT_FALSE(onTheCallersThread);
    EXPECT_EQ(writes, 3);  // nothing tried after the failure
    EXPECT_GE(written, 2 * size_t{FileBlockSize});
    EXPECT_EQ(folder.readFile("out.bin"), data.substr(0, written));
}

namespace {

// While it lives, holds every write back until it is opened, and notes the size of each.
class WriteGate {
  public:
    WriteGate() {
        SyscallsInForce().write = [this](int fd, const void* buffer, size_t count) -> ssize_t {
            open_.wait(false);
            sizes.push_back(count);
            return ::write(fd, buffer, count);
        };
    }
    WriteGate(const WriteGate&) = delete;
    WriteGate& operator=(const WriteGate&) = delete;

    void Open() {
        open_ = true;
        open_.notify_all();
    }

    std::thread openLater() {
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Open();
        });
    }

    std::vector<size_t> sizes;  // one worker: its writes come one at a time

  private:
    std::atomic<bool> open_ = false;
    ScopedSyscalls restore_;  // the real calls are back before the gate goes
};

off_t sizeOf(const std::string& name) {
    struct stat st{};
    EXPECT_EQ(::stat(name.c_str(), &st), 0);
    return st.st_size;
}

}  // namespace

// The worker writes as many blocks at once as lie ready next to each other: fewer, larger writes,
// the bytes in order.
TEST(FileApi, BlocksReadyTogetherGoInOneWrite) {
    TemporaryFolder folder;
    WriteGate gate;
    // The worker's first write waits while the caller fills the rest of the ring but half a block.
    const std::string data = patternedBytes(ring - FileBlockSize / 2);
    const File out = createForWriting("out.bin");
    EXPECT_EQ(writeInRequests(out, data), data.size());
    gate.Open();
    EXPECT_TRUE(CloseHandle(out));
    EXPECT_EQ(folder.readFile("out.bin"), data);
    // Seven and a half blocks, one at a time, would be eight writes. However soon the worker
    // started, it wrote what it found ready at once, and what was ready when the gate opened.
    EXPECT_LE(gate.sizes.size(), 3u);
}

TEST(FileApi, ClosingAndReadingWaitForTheBlocksStillPending) {
    TemporaryFolder folder;
    const std::string data = patternedBytes(ring - FileBlockSize / 2);
    for (const bool closing : {true, false}) {
        SCOPED_TRACE(closing ? "closing" : "reading");
        WriteGate gate;
        const File out = createForWriting("out.bin");
        ASSERT_EQ(writeInRequests(out, data), data.size());
        EXPECT_EQ(sizeOf("out.bin"), 0);  // all of it still behind
        std::thread opener = gate.openLater();
        if (closing) {
            EXPECT_TRUE(CloseHandle(out));
            EXPECT_EQ(sizeOf("out.bin"), static_cast<off_t>(data.size()));
        } else {
            char byte;
            EXPECT_EQ(ReadFile(out, &byte, 1), 0);  // at the end of what was written
            EXPECT_EQ(sizeOf("out.bin"), static_cast<off_t>(data.size()));
            EXPECT_TRUE(CloseHandle(out));
        }
        opener.join();
        EXPECT_EQ(folder.readFile("out.bin"), data);
    }
}
