// The layer reads ahead and holds writes back in blocks of its own: what it asks of the system,
// what the system sees of a file while bytes are held back, and how a failed write of a block
// reaches the caller.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FileHandles.h"
#include "os/win32/FileCalls.h"
#include "os/win32/HeldBackWrites.h"
#include "support/PatternedBytes.h"

using testing_support::patternedBytes;
using win32_testing::CreateForWriting;
using win32_testing::noHandle;
using win32_testing::OpenForReading;
using win32_testing::TestFolder;

namespace {

constexpr std::size_t block = os::FileBlockSize;

// Writes `data` in requests of the sizes in `requests`, taken in turn; returns how many bytes
// were taken before a WriteFile failed, all of them when none did.
std::size_t WriteInRequests(os::HANDLE file, const std::string& data,
                            const std::vector<std::size_t>& requests = {8192}) {
    std::size_t at = 0;
    for (std::size_t turn = 0; at < data.size(); ++turn) {
        const std::size_t piece = std::min(requests[turn % requests.size()], data.size() - at);
        if (!os::WriteFile(file, data.data() + at, static_cast<int>(piece))) {
            return at;
        }
        at += piece;
    }
    return at;
}

// Reads to the end in requests of the sizes in `requests`, taken in turn.
std::string ReadInRequests(os::HANDLE file, const std::vector<std::size_t>& requests) {
    std::string result;
    std::vector<char> buffer(*std::max_element(requests.begin(), requests.end()));
    for (std::size_t turn = 0;; ++turn) {
        const int n =
            os::ReadFile(file, buffer.data(), static_cast<int>(requests[turn % requests.size()]));
        EXPECT_GE(n, 0);
        if (n <= 0) {
            return result;
        }
        result.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

// The file's size as the system sees it through the layer's handle.
long long SystemSize(os::HANDLE file) {
    LARGE_INTEGER size{};
    EXPECT_TRUE(::GetFileSizeEx(reinterpret_cast<HANDLE>(file), &size));
    return size.QuadPart;
}

}  // namespace

TEST(FileBlocks, BytesComeBackExactlyWhateverTheSizesOfFileAndRequests) {
    TestFolder folder;
    const std::vector<std::vector<std::size_t>> requestSizes{
        {8192}, {1000}, {2 * block + 1}, {100, 2 * block, 8192}};
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{8191}, std::size_t{8192}, std::size_t{8193},
          block - 1, block, block + 1, 3 * block + 8192 + 5}) {
        for (const auto& requests : requestSizes) {
            SCOPED_TRACE(::testing::Message() << size << " bytes in requests of " << requests[0]
                                              << (requests.size() > 1 ? " and more" : ""));
            const std::string data = patternedBytes(size, static_cast<int>(size % 251));
            const os::HANDLE out = CreateForWriting("clip.mpg");
            ASSERT_NE(out, noHandle);
            EXPECT_EQ(WriteInRequests(out, data, requests), size);
            EXPECT_TRUE(os::CloseHandle(out));
            EXPECT_EQ(folder.ReadFile(L"clip.mpg"), data);

            const os::HANDLE in = OpenForReading("clip.mpg");
            ASSERT_NE(in, noHandle);
            EXPECT_EQ(ReadInRequests(in, requests), data);
            EXPECT_TRUE(os::CloseHandle(in));
        }
    }
}

namespace {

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
    const os::HANDLE out = CreateForWriting("clip.mpg");
    ASSERT_EQ(WriteInRequests(out, data), data.size());
    EXPECT_TRUE(os::CloseHandle(out));
    // Its first write asks whether the handle may write at all; the rest is left for the close.
    EXPECT_EQ(CallRecorder::writes, (std::vector<DWORD>{0, block, block, block, 8192 + 5}));

    const os::HANDLE in = OpenForReading("clip.mpg");
    EXPECT_EQ(ReadInRequests(in, {8192}), data);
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
        const os::HANDLE out = CreateForWriting("out.mpg");
        ASSERT_NE(out, noHandle);
        const std::size_t taken = WriteInRequests(out, data);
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
        const os::HANDLE out = CreateForWriting("out.mpg");
        ASSERT_NE(out, noHandle);
        EXPECT_EQ(WriteInRequests(out, data), data.size()) << "all of it is held back";
        EXPECT_FALSE(os::CloseHandle(out));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(reason));
        EXPECT_EQ(FillingDisk::refused, 1);
        EXPECT_EQ(folder.ReadFile(L"out.mpg"), data.substr(0, 100));
        // The handle is released all the same: the file opens again without sharing.
        const os::HANDLE again = CreateForWriting("out.mpg", OPEN_EXISTING);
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
    const os::HANDLE out = CreateForWriting("out.mpg");
    EXPECT_LT(WriteInRequests(out, data), data.size());
    EXPECT_EQ(os::GetLastError(), ERROR_DISK_FULL);
    EXPECT_FALSE(os::CloseHandle(out));
    EXPECT_EQ(os::GetLastError(), ERROR_DISK_FULL);
}

TEST(FileBlocks, HeldBackBytesAreWrittenBeforeTheHandleIsReadOrHandedToTheSystem) {
    TestFolder folder;
    const std::string data = patternedBytes(block + 100);
    const os::HANDLE file = CreateForWriting("clip.mpg");
    ASSERT_NE(file, noHandle);
    ASSERT_EQ(WriteInRequests(file, data), data.size());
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

TEST(FileBlocks, AWriteAfterAReadLandsWhereTheReaderStands) {
    TestFolder folder;
    struct Case {
        std::size_t size;  // of the file
        std::size_t read;  // before the write, less than the file holds
    };
    for (const Case& c : {Case{10, 4}, Case{3 * block + 5, 8192}, Case{3 * block + 5, block + 1}}) {
        SCOPED_TRACE(::testing::Message() << c.size << " bytes, " << c.read << " read");
        const std::string original = patternedBytes(c.size, 1);
        folder.WriteFile(L"clip.mpg", original);
        const os::HANDLE file = CreateForWriting("clip.mpg", OPEN_EXISTING);
        ASSERT_NE(file, noHandle);
        std::vector<char> buffer(c.read);
        ASSERT_EQ(os::ReadFile(file, buffer.data(), static_cast<int>(c.read)),
                  static_cast<int>(c.read));
        ASSERT_TRUE(os::WriteFile(file, "ab", 2));
        // Reading on goes on after the written bytes, from the file as it now is.
        EXPECT_EQ(ReadInRequests(file, {8192}), original.substr(c.read + 2));
        EXPECT_TRUE(os::CloseHandle(file));
        EXPECT_EQ(folder.ReadFile(L"clip.mpg"),
                  original.substr(0, c.read) + "ab" + original.substr(c.read + 2));
    }
}
