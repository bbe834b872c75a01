// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
using win32_testing::TestFolder;

namespace {

constexpr std::size_t block = os::FileBlockSize;

// The file's size as the system sees it through the layer's handle.
long long SystemSize(os::File file) {
    LARGE_INTEGER size{};
    EXPECT_TRUE(::GetFileSizeEx(os::win32::SystemHandle(file), &size));
    return size.QuadPart;
}

// Notes the size of every read and write the layer asks of the system while it lives.
class CallRecorder {
  public:
    CallRecorder() {
        os::win32::FileCallsInForce().readFile = [this](HANDLE file, LPVOID buffer, DWORD count,
                                                        LPDWORD read, LPOVERLAPPED overlapped) {
            reads.push_back(count);
            return ::ReadFile(file, buffer, count, read, overlapped);
        };
        os::win32::FileCallsInForce().writeFile = [this](HANDLE file, LPCVOID buffer, DWORD count,
                                                         LPDWORD written, LPOVERLAPPED overlapped) {
            writes.push_back(count);
            return ::WriteFile(file, buffer, count, written, overlapped);
        };
    }
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    std::vector<DWORD> reads;
    std::vector<DWORD> writes;

  private:
    os::win32::ScopedFileCalls restore_;  // the real calls are back before the notes go
};

}  // namespace

TEST(FileBlocks, TheSystemIsAskedForWholeBlocksWhateverTheRequests) {
    TestFolder folder;
    const CallRecorder calls;
    const std::string data = patternedBytes(3 * block + 8192 + 5);
    const os::File out = createForWriting("clip.mpg");
    ASSERT_EQ(writeInRequests(out, data), data.size());
    EXPECT_TRUE(os::CloseHandle(out));
    // Its first write asks whether the handle may write at all; the rest is left for the close.
    EXPECT_EQ(calls.writes, (std::vector<DWORD>{0, block, block, block, 8192 + 5}));

    const os::File in = openForReading("clip.mpg");
    EXPECT_EQ(readInRequests(in), data);
    EXPECT_TRUE(os::CloseHandle(in));
    EXPECT_EQ(calls.reads, std::vector<DWORD>(5, block));  // the last one finds the end
    EXPECT_EQ(folder.ReadFile(L"clip.mpg"), data);
}

TEST(FileBlocks, HeldBackBytesAreWrittenBeforeTheHandleIsReadOrHandedToTheSystem) {
    TestFolder folder;
    const std::string data = patternedBytes(block + 100);
    const os::File file = createForWriting("clip.mpg");
    ASSERT_NE(file, os::NoFile);
    ASSERT_EQ(writeInRequests(file, data), data.size());
    EXPECT_EQ(SystemSize(file), static_cast<long long>(block)) << "the last 100 bytes held back";
    char byte;
    EXPECT_EQ(os::ReadFile(file, &byte, 1), 0) << "at the end of what was written";
    EXPECT_EQ(SystemSize(file), static_cast<long long>(data.size()));

    // What this layer's other code calls before it hands the handle to the system.
    ASSERT_TRUE(os::WriteFile(file, "tail", 4));
    EXPECT_EQ(os::win32::WriteHeldBackBytes(file), 0);
    EXPECT_EQ(SystemSize(file), static_cast<long long>(data.size() + 4));
    EXPECT_TRUE(os::CloseHandle(file));
    EXPECT_EQ(folder.ReadFile(L"clip.mpg"), data + "tail");
}
