#include "os/FileApi.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "os/posix/Syscalls.h"
#include "os/posix/WriteBehind.h"
#include "support/PatternedBytes.h"
#include "support/TemporaryFolder.h"
#include "support/posix/FullDisk.h"

using namespace os;
using testing_support::fillTheDiskAfter;
using testing_support::patternedBytes;
using testing_support::TemporaryFolder;
using testing_support::writesTheFullDiskRefused;

namespace {

HANDLE openForReading(const std::string& name) {
    return CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, INVALID_HANDLE_VALUE);
}

HANDLE createForWriting(const std::string& name, std::uint32_t creation = CREATE_ALWAYS) {
    return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, creation,
                       FILE_ATTRIBUTE_NORMAL, INVALID_HANDLE_VALUE);
}

// Reads the whole file in requests of `request` bytes, as the join does.
std::string readAll(HANDLE file, int request) {
    std::string result;
    std::vector<char> buffer(static_cast<size_t>(request));
    for (;;) {
        const int n = ReadFile(file, buffer.data(), request);
        EXPECT_GE(n, 0);
        if (n <= 0) {
            return result;
        }
        result.append(buffer.data(), static_cast<size_t>(n));
    }
}

}  // namespace

class FileRoundTrip : public ::testing::TestWithParam<size_t> {};

TEST_P(FileRoundTrip, WrittenBytesReadBackExactlyThroughTheBlocks) {
    TemporaryFolder folder;
    const std::string data = patternedBytes(GetParam());
    const HANDLE out = createForWriting("f.bin");
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    for (size_t at = 0; at < data.size(); at += 8192) {
        const int piece = static_cast<int>(std::min<size_t>(8192, data.size() - at));
        ASSERT_TRUE(WriteFile(out, data.data() + at, piece));
    }
    ASSERT_TRUE(CloseHandle(out));
    EXPECT_EQ(folder.readFile("f.bin"), data);

    const HANDLE in = openForReading("f.bin");
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    EXPECT_EQ(readAll(in, 8192), data);
    EXPECT_EQ(ReadFile(in, nullptr, 0), 0);
    EXPECT_TRUE(CloseHandle(in));
}

constexpr size_t ring = WriteBehind::BlockCount * size_t{FileBlockSize};

// Around the sizes of a request, of a block and of the whole ring written behind.
INSTANTIATE_TEST_SUITE_P(Sizes, FileRoundTrip,
                         ::testing::Values(0, 1, 8191, 8192, 8193, FileBlockSize - 1, FileBlockSize,
                                           FileBlockSize + 1, 3 * FileBlockSize + 8192 + 5,
                                           ring - 1, ring, ring + 1, 3 * ring + 8192 + 5));

TEST(FileApi, LargeRequestsBypassTheBlockAndMixWithSmallOnes) {
    TemporaryFolder folder;
    const std::string data = patternedBytes(3 * FileBlockSize + 77);
    folder.writeFile("f.bin", data);
    const HANDLE in = openForReading("f.bin");
    std::vector<char> big(FileBlockSize * 2);
    std::string result;
    int n = ReadFile(in, big.data(), 100);
    result.append(big.data(), static_cast<size_t>(n));
    while ((n = ReadFile(in, big.data(), static_cast<int>(big.size()))) > 0) {
        result.append(big.data(), static_cast<size_t>(n));
    }
    CloseHandle(in);
    EXPECT_EQ(result, data);
}

TEST(FileApi, OpenRefusesWhatIsNotARegularFileWithTheReason) {
    TemporaryFolder folder;
    folder.makeFolder("dir.mpg");
    ASSERT_EQ(::mkfifo("pipe.mpg", 0644), 0);
    struct Case {
        std::string name;
        int error;
    };
    for (const Case& c :
         {Case{"missing.mpg", ENOENT}, Case{"dir.mpg", EISDIR}, Case{"pipe.mpg", ENOTSUP},
          Case{"/dev/null", ENOTSUP}, Case{"", ENOENT}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openForReading(c.name), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST(FileApi, LinksToRegularFilesOpen) {
    TemporaryFolder folder;
    folder.writeFile("real.mpg", "bytes");
    ASSERT_EQ(::symlink("real.mpg", "link.mpg"), 0);
    const HANDLE in = openForReading("link.mpg");
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    EXPECT_EQ(readAll(in, 8192), "bytes");
    CloseHandle(in);
}

TEST(FileApi, SharingRulesHoldBetweenHandles) {
    TemporaryFolder folder;
    folder.writeFile("a.mpg", "content");

    // Readers share with readers.
    const HANDLE reader1 = openForReading("a.mpg");
    const HANDLE reader2 = openForReading("a.mpg");
    EXPECT_NE(reader1, INVALID_HANDLE_VALUE);
    EXPECT_NE(reader2, INVALID_HANDLE_VALUE);

    // A handle without sharing cannot be had while others read, and the file is not emptied.
    EXPECT_EQ(createForWriting("a.mpg"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), EBUSY);
    EXPECT_EQ(folder.readFile("a.mpg"), "content");
    CloseHandle(reader1);
    CloseHandle(reader2);

    // While the file is open without sharing, every other open fails.
    const HANDLE writer = createForWriting("a.mpg");
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(openForReading("a.mpg"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), EBUSY);
    EXPECT_EQ(createForWriting("a.mpg"), INVALID_HANDLE_VALUE);
    CloseHandle(writer);
    EXPECT_EQ(folder.readFile("a.mpg"), "");

    const HANDLE again = openForReading("a.mpg");
    EXPECT_NE(again, INVALID_HANDLE_VALUE);
    CloseHandle(again);
}

TEST(FileApi, CreationDispositions) {
    TemporaryFolder folder;
    folder.writeFile("old.mpg", "old content");
    EXPECT_EQ(createForWriting("old.mpg", CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), EEXIST);
    EXPECT_EQ(folder.readFile("old.mpg"), "old content");

    const HANDLE emptied = createForWriting("old.mpg", CREATE_ALWAYS);
    ASSERT_NE(emptied, INVALID_HANDLE_VALUE);
    CloseHandle(emptied);
    EXPECT_EQ(folder.readFile("old.mpg"), "");

    EXPECT_EQ(createForWriting("new.mpg", OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ENOENT);
    EXPECT_EQ(createForWriting("no-such-folder/x.mpg"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ENOENT);
}

TEST(FileApi, InvalidHandlesFailWithoutEffect) {
    char buffer[16];
    for (HANDLE bad : {INVALID_HANDLE_VALUE, HANDLE{12345}}) {
        EXPECT_EQ(ReadFile(bad, buffer, sizeof buffer), -1);
        EXPECT_FALSE(WriteFile(bad, buffer, sizeof buffer));
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), EBADF);
    }
}

TEST(FileApi, InterruptedAndShortSystemCallsAreCarriedOn) {
    TemporaryFolder folder;
    const std::string data = patternedBytes(FileBlockSize * 2 + 3000);
    folder.writeFile("in.bin", data);
    ScopedSyscalls restore;
    static int calls;
    calls = 0;
    // Every other call is interrupted; the rest move at most 1000 bytes.
    SyscallsInForce().read = [](int fd, void* buffer, size_t count) -> ssize_t {
        if (++calls % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::read(fd, buffer, std::min<size_t>(count, 1000));
    };
    SyscallsInForce().write = [](int fd, const void* buffer, size_t count) -> ssize_t {
        if (++calls % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::write(fd, buffer, std::min<size_t>(count, 1000));
    };
    const HANDLE in = openForReading("in.bin");
    const std::string read = readAll(in, 8192);
    CloseHandle(in);
    EXPECT_EQ(read, data);

    const HANDLE out = createForWriting("out.bin");
    ASSERT_TRUE(WriteFile(out, data.data(), static_cast<int>(data.size())));
    ASSERT_TRUE(CloseHandle(out));
    EXPECT_EQ(folder.readFile("out.bin"), data);
}

TEST(FileApi, AFailingReadIsReportedAfterTheBytesBeforeIt) {
    TemporaryFolder folder;
    folder.writeFile("in.bin", patternedBytes(FileBlockSize * 3));
    ScopedSyscalls restore;
    static int calls;
    calls = 0;
    SyscallsInForce().read = [](int fd, void* buffer, size_t count) -> ssize_t {
        if (++calls == 2) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, count);
    };
    const HANDLE in = openForReading("in.bin");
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

namespace {

// Writes `data` in the join's requests; returns how many bytes WriteFile took before it failed.
size_t writeUntilRefused(HANDLE file, const std::string& data) {
    for (size_t at = 0; at < data.size(); at += 8192) {
        const int piece = static_cast<int>(std::min<size_t>(8192, data.size() - at));
        if (!WriteFile(file, data.data() + at, piece)) {
            return at;
        }
    }
    return data.size();
}

}  // namespace

TEST(FileApi, ADiskThatFillsInMidWriteStopsTheWritingAndIsReported) {
    TemporaryFolder folder;
    ScopedSyscalls restore;
    const std::string data = patternedBytes(3 * ring);
    const size_t room = FileBlockSize + FileBlockSize / 2;
    fillTheDiskAfter(room);
    const HANDLE out = createForWriting("out.bin");
    const size_t taken = writeUntilRefused(out, data);
    const int writeError = GetLastError();
    // The caller learns of it by the time the ring has gone round once more.
    EXPECT_LT(taken, room + ring + FileBlockSize);
    EXPECT_EQ(writeError, ENOSPC);
    EXPECT_FALSE(WriteFile(out, data.data(), 8192));
    EXPECT_EQ(GetLastError(), ENOSPC);
    EXPECT_FALSE(CloseHandle(out));
    EXPECT_EQ(GetLastError(), ENOSPC);
    EXPECT_EQ(writesTheFullDiskRefused(), 1);  // nothing tried after the failure
    EXPECT_EQ(folder.readFile("out.bin"), data.substr(0, room));
}

TEST(FileApi, AFullDiskReachesTheWriterThroughWriteOrClose) {
    TemporaryFolder folder;
    ScopedSyscalls restore;
    fillTheDiskAfter(0);
    const std::string data = patternedBytes(ring + FileBlockSize);

    // Writes within one block wait behind: the close reports the failure.
    const HANDLE small = createForWriting("small.bin");
    EXPECT_TRUE(WriteFile(small, data.data(), 100));
    EXPECT_FALSE(CloseHandle(small));
    EXPECT_EQ(GetLastError(), ENOSPC);

    // More than the ring: a write reports it.
    const HANDLE large = createForWriting("large.bin");
    EXPECT_LT(writeUntilRefused(large, data), data.size());
    EXPECT_EQ(GetLastError(), ENOSPC);
    CloseHandle(large);

    // A write that moves nothing counts as a full disk too, instead of looping for ever.
    SyscallsInForce().write = [](int, const void*, size_t) -> ssize_t { return 0; };
    const HANDLE zero = createForWriting("zero.bin");
    EXPECT_LT(writeUntilRefused(zero, data), data.size());
    EXPECT_EQ(GetLastError(), ENOSPC);
    CloseHandle(zero);
}

TEST(FileApi, BlocksAreWrittenOnAThreadOfTheirOwnAndItsFailureReachesTheCaller) {
    TemporaryFolder folder;
    ScopedSyscalls restore;
    static std::atomic<int> writes;
    static std::atomic<size_t> written;
    static std::atomic<bool> onTheCallersThread;
    static std::thread::id caller;
    writes = 0;
    written = 0;
    onTheCallersThread = false;
    caller = std::this_thread::get_id();
    SyscallsInForce().write = [](int fd, const void* buffer, size_t count) -> ssize_t {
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
    const HANDLE out = createForWriting("out.bin");
    EXPECT_LT(writeUntilRefused(out, data), data.size());
    EXPECT_EQ(GetLastError(), EIO);
    EXPECT_FALSE(CloseHandle(out));
    EXPECT_EQ(GetLastError(), EIO);
    EXPECT_FALSE(onTheCallersThread);
    EXPECT_EQ(writes, 3);  // nothing tried after the failure
    EXPECT_GE(written, 2 * size_t{FileBlockSize});
    EXPECT_EQ(folder.readFile("out.bin"), data.substr(0, written));
}

// The worker writes as many blocks at once as lie ready next to each other: fewer, larger writes,
// the bytes in order.
TEST(FileApi, BlocksReadyTogetherGoInOneWrite) {
    TemporaryFolder folder;
    ScopedSyscalls restore;
    static std::atomic<bool> open;
    static std::vector<size_t> sizes;
    open = false;
    sizes.clear();
    SyscallsInForce().write = [](int fd, const void* buffer, size_t count) -> ssize_t {
        open.wait(false);
        sizes.push_back(count);  // one worker: its writes come one at a time
        return ::write(fd, buffer, count);
    };
    // The worker's first write waits while the caller fills the rest of the ring but half a block.
    const std::string data = patternedBytes(ring - FileBlockSize / 2);
    const HANDLE out = createForWriting("out.bin");
    EXPECT_EQ(writeUntilRefused(out, data), data.size());
    open = true;
    open.notify_all();
    EXPECT_TRUE(CloseHandle(out));
    EXPECT_EQ(folder.readFile("out.bin"), data);
    // Seven and a half blocks, one at a time, would be eight writes. However soon the worker
    // started, it wrote what it found ready at once, and what was ready when the gate opened.
    EXPECT_LE(sizes.size(), 3u);
}

namespace {

// Holds every write back until it is opened, some time after it is told to.
struct WriteGate {
    static inline std::atomic<bool> open;

    WriteGate() {
        open = false;
        SyscallsInForce().write = [](int fd, const void* buffer, size_t count) -> ssize_t {
            open.wait(false);
            return ::write(fd, buffer, count);
        };
    }

    static std::thread openLater() {
        return std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            open = true;
            open.notify_all();
        });
    }
};

off_t sizeOf(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::stat(name.c_str(), &st), 0);
    return st.st_size;
}

}  // namespace

TEST(FileApi, ClosingAndReadingWaitForTheBlocksStillPending) {
    TemporaryFolder folder;
    ScopedSyscalls restore;
    const std::string data = patternedBytes(ring - FileBlockSize / 2);
    for (const bool closing : {true, false}) {
        SCOPED_TRACE(closing ? "closing" : "reading");
        WriteGate gate;
        const HANDLE out = createForWriting("out.bin");
        ASSERT_EQ(writeUntilRefused(out, data), data.size());
        EXPECT_EQ(sizeOf("out.bin"), 0);  // all of it still behind
        std::thread opener = WriteGate::openLater();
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

TEST(FileApi, WritingAfterReadingLandsWhereTheReaderStands) {
    TemporaryFolder folder;
    folder.writeFile("f.bin", "0123456789");
    const HANDLE file = CreateFileA("f.bin", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, INVALID_HANDLE_VALUE);
    char buffer[4];
    ASSERT_EQ(ReadFile(file, buffer, 4), 4);
    ASSERT_TRUE(WriteFile(file, "ab", 2));
    ASSERT_EQ(ReadFile(file, buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    CloseHandle(file);
    EXPECT_EQ(folder.readFile("f.bin"), "0123ab6789");
}

TEST(FileApi, FullPathExpansionKeepsNamesWhole) {
    TemporaryFolder folder;
    const std::string longName(5000, 'n');
    EXPECT_EQ(GetFullPathNameA("a.mpg"), folder.path() + "/a.mpg");
    EXPECT_EQ(GetFullPathNameA("../out.mpg"), folder.path() + "/../out.mpg");
    EXPECT_EQ(GetFullPathNameA("/abs/x.mpg"), "/abs/x.mpg");
    EXPECT_EQ(GetFullPathNameA(longName), folder.path() + "/" + longName);
    EXPECT_EQ(GetFullPathNameA("-n.mpg"), folder.path() + "/-n.mpg");
}

TEST(FileApi, MoveAndDelete) {
    TemporaryFolder folder;
    folder.writeFile("a", "A");
    folder.writeFile("b", "B");
    EXPECT_FALSE(MoveFileExA("a", "b", 0));
    EXPECT_EQ(GetLastError(), EEXIST);
    EXPECT_TRUE(MoveFileExA("a", "b", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(folder.readFile("b"), "A");
    EXPECT_TRUE(DeleteFileA("b"));
    EXPECT_FALSE(DeleteFileA("b"));
    EXPECT_EQ(GetLastError(), ENOENT);
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
}
