// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileApi.h"
#include "os/FileHandle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/BytesHeldBack.h"
#include "support/FileRequests.h"
#include "support/FillingDisk.h"
#include "support/Folders.h"
#include "support/PatternedBytes.h"
#include "support/SystemNames.h"
#include "support/SystemReasons.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::bytesHeldBackAtMost;
using testing_support::codeFor;
using testing_support::createForWriting;
using testing_support::FillingDisk;
using testing_support::namesIn;
using testing_support::openForReading;
using testing_support::patternedBytes;
using testing_support::readInRequests;
using testing_support::SystemFailure;
using testing_support::TemporaryFolder;
using testing_support::writeInRequests;

namespace {

constexpr std::size_t block = FileBlockSize;

// Nothing, a byte, and around the sizes of a request, of a block and of all that a handle holds
// back at most (a block on some systems): a byte less, as much, a byte more, and a few times as
// much with some over.
std::vector<std::size_t> fileSizes() {
    std::set<std::size_t> sizes{0, 1};
    for (const std::size_t around : {std::size_t{8192}, block, bytesHeldBackAtMost()}) {
        sizes.insert({around - 1, around, around + 1, 3 * around + 8192 + 5});
    }
    return {sizes.begin(), sizes.end()};
}

// Requests of the join's size, smaller and larger than a block, and large ones after a small one,
// which leaves read-ahead behind for them.
const std::vector<std::vector<std::size_t>> requestSizes{
    {8192}, {1000}, {2 * block + 1}, {100, 2 * block}, {100, 2 * block, 8192}};

// How a case opens its file: as the join opens an input, or its output by a creation rule.
struct Open {
    bool writing;
    std::uint32_t creation;
};

constexpr Open input{false, OPEN_EXISTING};
constexpr Open output{true, CREATE_ALWAYS};
constexpr Open existingOutput{true, OPEN_EXISTING};

File openSharedWithWriters(const std::string& name, std::uint32_t access) {
    return CreateFileA(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, NoFile);
}

File opened(const std::string& name, const Open& open) {
    return open.writing ? createForWriting(name, open.creation) : openForReading(name);
}

}  // namespace

class FileRoundTrip : public ::testing::TestWithParam<std::size_t> {};

INSTANTIATE_TEST_SUITE_P(Sizes, FileRoundTrip, ::testing::ValuesIn(fileSizes()));

TEST_P(FileRoundTrip, BytesComeBackExactlyWhateverTheRequests) {
    TemporaryFolder folder;
    const std::size_t size = GetParam();
    const std::string data = patternedBytes(size, static_cast<int>(size % 251));
    for (const auto& requests : requestSizes) {
        SCOPED_TRACE(::testing::Message()
                     << "requests of " << requests[0] << (requests.size() > 1 ? " and more" : ""));
        const File out = createForWriting("clip.mpg");
        ASSERT_NE(out, NoFile);
        EXPECT_EQ(writeInRequests(out, data, requests), size);
        EXPECT_TRUE(CloseHandle(out));
        EXPECT_EQ(folder.readFile("clip.mpg"), data);

        const File in = openForReading("clip.mpg");
        ASSERT_NE(in, NoFile);
        EXPECT_EQ(readInRequests(in, requests), data);
        EXPECT_EQ(ReadFile(in, nullptr, 0), 0) << "a request for nothing at the end";
        EXPECT_TRUE(CloseHandle(in));
    }
}

TEST(FileApi, ReadsInRequestsUntilItReturnsZeroAtTheEnd) {
    TemporaryFolder folder;
    struct Case {
        std::size_t size;
        std::vector<int> reads;
    };
    for (const Case& c : {Case{0, {0}}, Case{8192, {8192, 0}}, Case{8193, {8192, 1, 0}},
                          Case{20000, {8192, 8192, 3616, 0}}}) {
        SCOPED_TRACE(c.size);
        folder.writeFile("clip.mpg", std::string(c.size, 'x'));
        const File file = openForReading("clip.mpg");
        ASSERT_NE(file, NoFile);
        std::vector<int> reads;
        char buffer[8192];
        do {
            reads.push_back(ReadFile(file, buffer, sizeof buffer));
        } while (reads.back() > 0);
        EXPECT_EQ(reads, c.reads);
        EXPECT_TRUE(CloseHandle(file));
    }
}

// The end of a file is where it ends when it is read: what another writer adds later is read on.
TEST(FileApi, ReadingOnAfterTheEndFindsWhatWasAddedMeanwhile) {
    TemporaryFolder folder;
    for (const std::size_t size : {std::size_t{10}, 3 * block + 5}) {
        SCOPED_TRACE(size);
        const std::string first = patternedBytes(size, 1);
        const std::string added = patternedBytes(block + 7, 2);
        folder.writeFile("clip.mpg", first);
        // Closed at the end of the round, whatever it asserts on the way.
        FileHandle reader(openSharedWithWriters("clip.mpg", GENERIC_READ));
        ASSERT_TRUE(reader.Valid());
        EXPECT_EQ(readInRequests(reader.Get()), first);

        FileHandle writer(openSharedWithWriters("clip.mpg", GENERIC_WRITE));
        ASSERT_TRUE(writer.Valid());
        ASSERT_EQ(writeInRequests(writer.Get(), first + added), size + added.size());
        ASSERT_TRUE(writer.Close());

        EXPECT_EQ(readInRequests(reader.Get()), added);
        EXPECT_TRUE(reader.Close());
    }
}

TEST(FileApi, AWriteAfterAReadLandsWhereTheReaderStands) {
    TemporaryFolder folder;
    struct Case {
        std::size_t size;  // of the file
        std::size_t read;  // before the write, less than the file holds
    };
    for (const Case& c : {Case{10, 4}, Case{3 * block + 5, 8192}, Case{3 * block + 5, block + 1}}) {
        SCOPED_TRACE(::testing::Message() << c.size << " bytes, " << c.read << " read");
        const std::string original = patternedBytes(c.size, 1);
        folder.writeFile("clip.mpg", original);
        const File file = createForWriting("clip.mpg", OPEN_EXISTING);
        ASSERT_NE(file, NoFile);
        std::vector<char> buffer(c.read);
        ASSERT_EQ(ReadFile(file, buffer.data(), static_cast<int>(c.read)),
                  static_cast<int>(c.read));
        ASSERT_TRUE(WriteFile(file, "ab", 2));
        // Reading on goes on after the written bytes, from the file as it now is.
        EXPECT_EQ(readInRequests(file), original.substr(c.read + 2));
        EXPECT_TRUE(CloseHandle(file));
        EXPECT_EQ(folder.readFile("clip.mpg"),
                  original.substr(0, c.read) + "ab" + original.substr(c.read + 2));
    }
}

TEST(FileApi, CreatesEmptiesAndOpensAsTheCreationRuleSays) {
    TemporaryFolder folder;
    folder.writeFile("old.mpg", "earlier content");

    EXPECT_EQ(createForWriting("old.mpg", CREATE_NEW), NoFile);
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::FileExists));
    EXPECT_EQ(folder.readFile("old.mpg"), "earlier content") << "a refused CREATE_NEW changed it";

    File file = createForWriting("old.mpg", OPEN_EXISTING);
    ASSERT_NE(file, NoFile);
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(folder.readFile("old.mpg"), "earlier content") << "OPEN_EXISTING keeps it";

    file = createForWriting("old.mpg", CREATE_ALWAYS);
    ASSERT_NE(file, NoFile);
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(folder.readFile("old.mpg"), "") << "CREATE_ALWAYS empties";

    for (const std::uint32_t creation : {CREATE_NEW, CREATE_ALWAYS}) {
        const std::string name = "new-" + std::to_string(creation) + ".mpg";
        SCOPED_TRACE(name);
        file = createForWriting(name, creation);
        ASSERT_NE(file, NoFile);
        EXPECT_TRUE(WriteFile(file, "abc", 3));
        EXPECT_TRUE(CloseHandle(file));
        EXPECT_EQ(folder.readFile(name), "abc");
    }
}

// Only regular files are opened, and a refused open leaves nothing behind.
TEST(FileApi, RefusesWhatIsNotAFileToOpenWithTheReason) {
    TemporaryFolder folder;
    folder.makeFolder("folder.mpg");
    struct Case {
        std::string name;
        Open open;
        SystemFailure failure;
    };
    const std::string device = testing_support::deviceName();
    const std::string inMissingFolder = testing_support::nativePath("missing/x.mpg");
    for (const Case& c : {Case{"missing.mpg", input, SystemFailure::FileNotFound},
                          Case{"missing.mpg", existingOutput, SystemFailure::FileNotFound},
                          Case{inMissingFolder, input, SystemFailure::FolderNotFound},
                          Case{inMissingFolder, output, SystemFailure::FolderNotFound},
                          Case{"", input, SystemFailure::FolderNotFound},
                          Case{"", output, SystemFailure::FolderNotFound},
                          Case{"folder.mpg", input, SystemFailure::IsAFolder},
                          Case{"folder.mpg", output, SystemFailure::IsAFolder},
                          Case{device, input, SystemFailure::IsADevice},
                          Case{device, output, SystemFailure::IsADevice}}) {
        SCOPED_TRACE(::testing::Message()
                     << '"' << c.name << "\" " << (c.open.writing ? "written" : "read"));
        EXPECT_EQ(opened(c.name, c.open), NoFile);
        EXPECT_EQ(GetLastError(), codeFor(c.failure));
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"folder.mpg"});
}

// The program's own opens hold each other off as their sharing says; what other programs' opens
// meet is each system's own.
TEST(FileApi, TheSecondOpenOfAFileIsDecidedByTheFirstOnesSharing) {
    struct Case {
        const char* what;
        std::vector<Open> held;
        Open second;
        bool secondSucceeds;
    };
    const Case cases[] = {
        {"two inputs held, a third", {input, input}, input, true},
        {"two inputs held, the output over them", {input, input}, output, false},
        {"an input held, the output opened as it is", {input}, existingOutput, false},
        {"the output held, the join reads it", {output}, input, false},
        {"the output held, created again", {output}, output, false},
        {"the output held, opened again as it is", {output}, existingOutput, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        folder.writeFile("clip.mpg", "content");
        const std::string content = c.held[0].creation == CREATE_ALWAYS ? "" : "content";
        {
            // Closed at the end of the scope, whatever the case asserts on the way.
            std::vector<FileHandle> held;
            for (const Open& open : c.held) {
                held.emplace_back(opened("clip.mpg", open));
                ASSERT_TRUE(held.back().Valid());
            }
            held.emplace_back(opened("clip.mpg", c.second));
            EXPECT_EQ(held.back().Valid(), c.secondSucceeds);
            if (!c.secondSucceeds) {
                EXPECT_EQ(GetLastError(), codeFor(SystemFailure::InUse));
            }
        }
        EXPECT_EQ(folder.readFile("clip.mpg"), content) << "changed by the second open";
        const FileHandle afterwards(opened("clip.mpg", c.second));
        EXPECT_TRUE(afterwards.Valid()) << "still refused once the others are closed";
    }
}

TEST(FileApi, DifferentHandlesAreUsedOnDifferentThreadsAtOnce) {
    TemporaryFolder folder;
    constexpr int threads = 4;
    constexpr int rounds = 25;
    // Each thread opens, writes, closes and reads back files of its own, so that handles come
    // and go on the others' threads while it uses its own.
    std::vector<std::string> outcomes(threads);
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        running.emplace_back([t, &outcomes] {
            const std::string name = "clip" + std::to_string(t) + ".mpg";
            for (int round = 0; round < rounds && outcomes[t].empty(); ++round) {
                const std::string data = patternedBytes(3 * block + 17 * round, t + round);
                const File out = createForWriting(name);
                const bool written = out != NoFile && writeInRequests(out, data) == data.size();
                const bool closed = CloseHandle(out);
                const FileHandle in(openForReading(name));
                const std::string back = readInRequests(in.Get());
                if (!written || !closed || back != data) {
                    outcomes[t] = name + " in round " + std::to_string(round) + " came back " +
                                  std::to_string(back.size()) + " bytes of " +
                                  std::to_string(data.size());
                }
            }
        });
    }
    for (std::thread& thread : running) {
        thread.join();
    }
    for (const std::string& outcome : outcomes) {
        EXPECT_EQ(outcome, "");
    }
}

// Reasons a real disk gives for a write that fails: full, or a network drive gone in mid-write.
constexpr SystemFailure diskFailures[] = {SystemFailure::DiskFull, SystemFailure::NetworkGone};

TEST(FileApi, AFailedWriteIsReportedLaterAndNothingIsWrittenAfterIt) {
    TemporaryFolder folder;
    const std::string data = patternedBytes(3 * bytesHeldBackAtMost() + block);
    for (const std::size_t room : {std::size_t{0}, block + block / 2}) {
        for (const SystemFailure failure : diskFailures) {
            SCOPED_TRACE(::testing::Message()
                         << "room for " << room << ", reason " << codeFor(failure));
            const int reason = codeFor(failure);
            const FillingDisk disk(room, reason);
            const File out = createForWriting("out.mpg");
            ASSERT_NE(out, NoFile);
            const std::size_t taken = writeInRequests(out, data);
            EXPECT_EQ(GetLastError(), reason);
            // The caller learns of it by the time what is held back, and the block being filled
            // besides, have gone round once more.
            EXPECT_GE(taken, room);
            EXPECT_LT(taken, room + bytesHeldBackAtMost() + block);
            // From then on the handle reports it to every write, to a read and to the close.
            EXPECT_FALSE(WriteFile(out, data.data(), 8192));
            EXPECT_EQ(GetLastError(), reason);
            char byte;
            EXPECT_EQ(ReadFile(out, &byte, 1), -1);
            EXPECT_EQ(GetLastError(), reason);
            EXPECT_FALSE(CloseHandle(out));
            EXPECT_EQ(GetLastError(), reason);
            EXPECT_EQ(disk.Refused(), 1) << "nothing is tried after the failure";
            EXPECT_EQ(folder.readFile("out.mpg"), data.substr(0, room));
        }
    }
}

TEST(FileApi, AFailedWriteOfWhatWasHeldBackIsReportedByTheClose) {
    TemporaryFolder folder;
    const std::string data = patternedBytes(block - 1);
    for (const SystemFailure failure : diskFailures) {
        SCOPED_TRACE(codeFor(failure));
        const FillingDisk disk(100, codeFor(failure));
        const File out = createForWriting("out.mpg");
        ASSERT_NE(out, NoFile);
        EXPECT_EQ(writeInRequests(out, data), data.size()) << "all of it is held back";
        EXPECT_FALSE(CloseHandle(out));
        EXPECT_EQ(GetLastError(), codeFor(failure));
        EXPECT_EQ(disk.Refused(), 1);
        EXPECT_EQ(folder.readFile("out.mpg"), data.substr(0, 100));
        // The handle is released all the same: the file opens again without sharing.
        const FileHandle again(createForWriting("out.mpg", OPEN_EXISTING));
        EXPECT_TRUE(again.Valid());
    }
}

TEST(FileApi, AWriteThatMovesNothingCountsAsAFullDisk) {
    TemporaryFolder folder;
    FillingDisk disk(0, codeFor(SystemFailure::DiskFull));
    disk.MoveNothing();
    const std::string data = patternedBytes(bytesHeldBackAtMost() + 2 * block);
    const File out = createForWriting("out.mpg");
    EXPECT_LT(writeInRequests(out, data), data.size());
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::DiskFull));
    EXPECT_FALSE(CloseHandle(out));
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::DiskFull));
}

TEST(FileApi, TheInvalidHandleAndMissingAccessFailWithoutEffect) {
    TemporaryFolder folder;
    char buffer[16];
    EXPECT_EQ(ReadFile(NoFile, buffer, sizeof buffer), -1);
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::InvalidHandle));
    EXPECT_FALSE(WriteFile(NoFile, "x", 1));
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::InvalidHandle));
    // On Windows the same value stands for the process itself, which must not be "closed".
    EXPECT_FALSE(CloseHandle(NoFile));
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::InvalidHandle));

    // Refused at the first write, even of nothing, not only when what was held back is written.
    folder.writeFile("clip.mpg", "content");
    const File reader = openForReading("clip.mpg");
    ASSERT_NE(reader, NoFile);
    EXPECT_FALSE(WriteFile(reader, "x", 1));
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::NotForWriting));
    EXPECT_FALSE(WriteFile(reader, "", 0)) << "even writing nothing needs write access";
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::NotForWriting));
    EXPECT_TRUE(CloseHandle(reader));
    EXPECT_EQ(folder.readFile("clip.mpg"), "content");
}

TEST(FileApi, FullPathsAreTheNamesInTheCurrentDirectoryKeptWhole) {
    TemporaryFolder folder;
    for (const std::string& name :
         {std::string("a.mpg"), std::string("a/b.mpg"), std::string("-n.mpg"),
          std::string("clip.mpg.mpg"), std::string(5000, 'n')}) {
        SCOPED_TRACE(name.substr(0, 20));
        EXPECT_EQ(GetFullPathNameA(name), folder.at(name));
    }
    EXPECT_EQ(GetFullPathNameA(folder.at("x/y.mpg")), folder.at("x/y.mpg"));

    // However the system writes a climb to the parent, it leads there.
    const std::filesystem::path climbed(GetFullPathNameA("../out.mpg"));
    EXPECT_TRUE(climbed.is_absolute()) << climbed.string();
    EXPECT_EQ(climbed.lexically_normal().string(),
              (std::filesystem::path(folder.path()).parent_path() / "out.mpg").string());
}

TEST(FileApi, MovesReplaceOnlyWhenAskedAndDeletesReportWhy) {
    TemporaryFolder folder;
    folder.writeFile("a.mpg", "a");
    folder.writeFile("b.mpg", "b");
    EXPECT_FALSE(MoveFileExA("a.mpg", "b.mpg", 0));
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::NameTaken));
    EXPECT_EQ(folder.readFile("b.mpg"), "b");
    EXPECT_TRUE(MoveFileExA("a.mpg", "b.mpg", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(folder.readFile("b.mpg"), "a");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"b.mpg"});

    EXPECT_TRUE(DeleteFileA("b.mpg"));
    EXPECT_TRUE(namesIn(folder.path()).empty());
    EXPECT_FALSE(DeleteFileA("b.mpg"));
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::FileNotFound));
}
