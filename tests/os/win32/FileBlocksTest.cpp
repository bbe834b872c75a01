// The layer reads ahead and holds writes back in blocks of its own: what it asks of the system,
// what the system sees of a file while bytes are held back, and how a failed write of a block
// reaches the caller.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OsLayer.h"
#include "support/FileRequests.h"
#include "support/PatternedBytes.h"
#include "TestFolder.h"
#include "os/win32/FileCalls.h"
#include "os/win32/HeldBackWrites.h"

using testing_support::createForWriting;
using testing_support::openForReading;
using testing_support::patternedBytes;
using testing_support::readInRequests;
using testing_support::writeInRequests;
using win32_testing::noHandle;
using win32_testing::TestFolder;

namespace {

constexpr std::size_t block = os::FileBlockSize;

// The file's size as the system sees it through the layer's handle.
long long SystemSize(os::HANDLE file) {
    LARGE_INTEGER size{};
    EXPECT_TRUE(::GetFileSizeEx(os::win32::SystemHandle(file), &size));
    return size.QuadPart;
}

// Notes the size of every read and write the layer asks of the system.
struct CallRecorder {
    static inline std::vector<DWORD> reads;
    static inline std::vector<DWORD> writes;

    CallRecorder() {
        reads.clear();
        writes.clear();
        os::win32::FileCallsInForce().readFile = [](HANDLE file, LPVOID buffer, DWORD count,
                                                    LPDWORD read, LPOVERLAPPED overlapped) -> BOOL {
            reads.push_back(count);
            return ::ReadFile(file, buffer, count, read, overlapped);
        };
        os::win32::FileCallsInForce().writeFile = [](HANDLE file, LPCVOID buffer, DWORD count,
                                                     LPDWORD written,
                                                     LPOVERLAPPED overlapped) -> BOOL {
            writes.push_back(count);
            return ::WriteFile(file, buffer, count, written, overlapped);
        };
    }
};

}  // namespace

TEST(FileBlocks, TheSystemIsAskedForWholeBlocksWhateverTheRequests) {
    TestFolder folder;
    os::win32::ScopedFileCalls restore;
    const CallRecorder calls;
    const std::string data = patternedBytes(3 * block + 8192 + 5);
    const os::HANDLE out = createForWriting("clip.mpg");
    ASSERT_EQ(writeInRequests(out, data), data.size());
    EXPECT_TRUE(os::CloseHandle(out));
    // Its first write asks whether the handle may write at all; the rest is left for the close.
    EXPECT_EQ(CallRecorder::writes, (std::vector<DWORD>{0, block, block, block, 8192 + 5}));

    const os::HANDLE in = openForReading("clip.mpg");
    EXPECT_EQ(readInRequests(in), data);
    EXPECT_TRUE(os::CloseHandle(in));
    EXPECT_EQ(CallRecorder::reads, std::vector<DWORD>(5, block));  // the last one finds the end
    EXPECT_EQ(folder.ReadFile(L"clip.mpg"), data);
}

namespace {

// A disk with room for `room` more bytes, which refuses whatever does not fit with `reason`
// once what fits is written; counts the writes it refuses.
struct FillingDisk {
    static inline std::size_t room;
    static inline DWORD reason;
    static inline int refused;

    FillingDisk(std::size_t bytes, DWORD why) {
        room = bytes;
        reason = why;
        refused = 0;
        os::win32::FileCallsInForce().writeFile = [](HANDLE file, LPCVOID buffer, DWORD count,
                                                     LPDWORD written,
                                                     LPOVERLAPPED overlapped) -> BOOL {
            if (room == 0 && count > 0) {
                ++refused;
                *written = 0;
                ::SetLastError(reason);
                return FALSE;
            }
            const DWORD fits = static_cast<DWORD>(std::min<std::size_t>(count, room));
            const BOOL done = ::WriteFile(file, buffer, fits, written, overlapped);
            room -= *written;
            return done;
        };
    }
};

// Reasons a real disk gives: full, or a network drive gone in mid-write.
constexpr DWORD reasons[] = {ERROR_DISK_FULL, ERROR_NETNAME_DELETED};

}  // namespace

TEST(FileBlocks, AFailedBlockIsReportedByTheNextWriteAndNothingIsWrittenAfterIt) {
    TestFolder folder;
    os::win32::ScopedFileCalls restore;
    const std::string data = patternedBytes(4 * block);
    const std::size_t room = block + block / 2;
    for (const DWORD reason : reasons) {
        SCOPED_TRACE(reason);
        const FillingDisk disk(room, reason);
        const os::HANDLE out = createForWriting("out.mpg");
        ASSERT_NE(out, noHandle);
        const std::size_t taken = writeInRequests(out, data);
        EXPECT_EQ(os::GetLastError(), static_cast<int>(reason));
        // The caller learns of it by the write that fills the block after the one that fit.
        EXPECT_GE(taken, room);
        EXPECT_LT(taken, room + block);
        // From then on the handle reports it to every write, to a read and to the close.
        EXPECT_FALSE(os::WriteFile(out, data.data(), 8192));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(reason));
        char byte;
        EXPECT_EQ(os::ReadFile(out, &byte, 1), -1);
        EXPECT_EQ(os::GetLastError(), static_cast<int>(reason));
        EXPECT_FALSE(os::CloseHandle(out));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(reason));
        EXPECT_EQ(FillingDisk::refused, 1) << "nothing is tried after the failure";
        EXPECT_EQ(folder.ReadFile(L"out.mpg"), data.substr(0, room));
    }
}

TEST(FileBlocks, AFailedWriteOfWhatWasHeldBackIsReportedByTheClose) {
    TestFolder folder;
    os::win32::ScopedFileCalls restore;
    const std::string data = patternedBytes(block - 1);
    for (const DWORD reason : reasons) {
        SCOPED_TRACE(reason);
        const FillingDisk disk(100, reason);
        const os::HANDLE out = createForWriting("out.mpg");
        ASSERT_NE(out, noHandle);
        EXPECT_EQ(writeInRequests(out, data), data.size()) << "all of it is held back";
        EXPECT_FALSE(os::CloseHandle(out));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(reason));
        EXPECT_EQ(FillingDisk::refused, 1);
        EXPECT_EQ(folder.ReadFile(L"out.mpg"), data.substr(0, 100));
        // The handle is released all the same: the file opens again without sharing.
        const os::HANDLE again = createForWriting("out.mpg", OPEN_EXISTING);
        EXPECT_NE(again, noHandle);
        EXPECT_TRUE(os::CloseHandle(again));
    }
}

TEST(FileBlocks, AWriteThatMovesNothingCountsAsAFullDisk) {
    TestFolder folder;
    os::win32::ScopedFileCalls restore;
    os::win32::FileCallsInForce().writeFile = [](HANDLE, LPCVOID, DWORD, LPDWORD written,
                                                 LPOVERLAPPED) -> BOOL {
        *written = 0;
        return TRUE;
    };
    const std::string data = patternedBytes(2 * block);
    const os::HANDLE out = createForWriting("out.mpg");
    EXPECT_LT(writeInRequests(out, data), data.size());
    EXPECT_EQ(os::GetLastError(), ERROR_DISK_FULL);
    EXPECT_FALSE(os::CloseHandle(out));
    EXPECT_EQ(os::GetLastError(), ERROR_DISK_FULL);
}

TEST(FileBlocks, HeldBackBytesAreWrittenBeforeTheHandleIsReadOrHandedToTheSystem) {
    TestFolder folder;
    const std::string data = patternedBytes(block + 100);
    const os::HANDLE file = createForWriting("clip.mpg");
    ASSERT_NE(file, noHandle);
    ASSERT_EQ(writeInRequests(file, data), data.size());
    EXPECT_EQ(SystemSize(file), static_cast<long long>(block)) << "the last 100 bytes held back";
    char byte;
    EXPECT_EQ(os::ReadFile(file, &byte, 1), 0) << "at the end of what was written";
    EXPECT_EQ(SystemSize(file), static_cast<long long>(data.size()));

    // What this layer's other code calls before it hands the handle to the system.
    ASSERT_TRUE(os::WriteFile(file, "tail", 4));
    EXPECT_TRUE(os::win32::WriteHeldBackBytes(file));
    EXPECT_EQ(SystemSize(file), static_cast<long long>(data.size() + 4));
    EXPECT_TRUE(os::CloseHandle(file));
    EXPECT_EQ(folder.ReadFile(L"clip.mpg"), data + "tail");
}
