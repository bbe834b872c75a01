// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sharing blocks as a join does it, entry after entry, through the clone's seam: what the file
// system is asked to share, what is left to the copy, and what a clone that fails leaves. The
// seam's clone copies the bytes itself, so the cases run on any file system; the joins on real
// file systems that share blocks are the app's cases on XFS and btrfs volumes.
#include "os/BlockSharing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/linux/LinuxSyscalls.h"
#include "support/PatternedBytes.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::patternedBytes;
using testing_support::TemporaryFolder;

namespace {

// The size the folder's file system is written in, which sharing goes by.
off_t blockSizeOf(const std::string& folder) {
    struct stat st{};
    return ::stat(folder.c_str(), &st) == 0 ? st.st_blksize : 0;
}

struct Clone {
    off_t from;
    off_t count;
    off_t to;
    bool operator==(const Clone&) const = default;
};

void PrintTo(const Clone& clone, std::ostream* out) {
    *out << "{" << clone.from << " +" << clone.count << " -> " << clone.to << "}";
}

// While it lives, the file system "shares" by copying the bytes, and every request is noted.
class CopyingClone {
  public:
    CopyingClone() {
        LinuxSyscallsInForce().cloneRange = [this](int to, int from, off_t fromOffset, off_t count,
                                                   off_t toOffset) {
            requests.push_back({fromOffset, count, toOffset});
            std::string bytes(static_cast<size_t>(count), '\0');
            const bool copied = ::pread(from, bytes.data(), bytes.size(), fromOffset) == count &&
                                ::pwrite(to, bytes.data(), bytes.size(), toOffset) == count;
            return copied ? 0 : -1;
        };
    }
    std::vector<Clone> requests;

  private:
    ScopedLinuxSyscalls restore_;
};

// The join's copy through the layer: each entry shared where it can be, the rest copied in the
// join's requests. `before` is written first, through the same handle. Returns what each entry
// had shared.
std::vector<std::int64_t> join(const std::vector<std::string>& entries, const std::string& output,
                               const std::string& before = {}) {
    std::vector<std::int64_t> shared;
    FileHandle out(CreateFileA(output, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, NoFile));
    EXPECT_TRUE(out.Valid());
    if (!before.empty()) {
        EXPECT_TRUE(WriteFile(out.Get(), before.data(), static_cast<int>(before.size())));
    }
    char buffer[8192];
    for (const std::string& entry : entries) {
        FileHandle in(CreateFileA(entry, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, NoFile));
        EXPECT_TRUE(in.Valid()) << entry;
        shared.push_back(ShareBlocks(in.Get(), out.Get()));
        int n;
        while ((n = ReadFile(in.Get(), buffer, sizeof buffer)) > 0) {
            EXPECT_TRUE(WriteFile(out.Get(), buffer, n));
        }
        EXPECT_EQ(n, 0) << entry;
    }
    EXPECT_TRUE(out.Close());
    return shared;
}

// Sizes in blocks of the file system, and bytes beyond them.
struct Size {
    int blocks;
    int bytes = 0;
};

struct SharingCase {
    const char* what;
    std::vector<Size> entries;
    Size writtenFirst;  // through the output's handle before the first entry
    // What each entry shares, and the clones asked for, in blocks.
    std::vector<int> sharedBlocks;
    std::vector<std::vector<int>> clones;  // {from, count, to}
};

void PrintTo(const SharingCase& c, std::ostream* out) {
    *out << c.what;
}

class Sharing : public ::testing::TestWithParam<SharingCase> {
  protected:
    TemporaryFolder folder;
    const off_t block = blockSizeOf(folder.path());

    off_t bytesOf(Size size) const { return size.blocks * block + size.bytes; }

    // Makes the entries, each of its own bytes; returns their names and, in `expected`, what
    // their join after `first` holds.
    std::vector<std::string> makeEntries(const std::vector<Size>& sizes, const std::string& first,
                                         std::string& expected) const {
        std::vector<std::string> names;
        expected = first;
        for (const Size& size : sizes) {
            names.push_back("in" + std::to_string(names.size()) + ".mpg");
            const std::string bytes =
                patternedBytes(static_cast<size_t>(bytesOf(size)), static_cast<int>(names.size()));
            folder.writeFile(names.back(), bytes);
            expected += bytes;
        }
        return names;
    }
};

}  // namespace

TEST_P(Sharing, SharesTheWholeBlocksThatFallOnWholeBlocksAndCopiesTheRest) {
    const SharingCase& c = GetParam();
    ASSERT_GT(block, 0);
    const std::string first = patternedBytes(static_cast<size_t>(bytesOf(c.writtenFirst)), 9);
    std::string expected;
    const std::vector<std::string> entries = makeEntries(c.entries, first, expected);
    CopyingClone clone;

    const std::vector<std::int64_t> shared = join(entries, "out.mpg", first);

    EXPECT_TRUE(folder.readFile("out.mpg") == expected) << "the bytes differ";
    std::vector<std::int64_t> sharedBytes;
    for (const int blocks : c.sharedBlocks) {
        sharedBytes.push_back(blocks * block);
    }
    EXPECT_EQ(shared, sharedBytes);
    std::vector<Clone> asked;
    for (const auto& request : c.clones) {
        asked.push_back({request[0] * block, request[1] * block, request[2] * block});
    }
    EXPECT_EQ(clone.requests, asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sharing,
    ::testing::Values(
        SharingCase{"whole_blocks", {{3}}, {}, {3}, {{0, 3, 0}}},
        SharingCase{"blocks_one_after_another",
                    {{2}, {1}, {4}},
                    {},
                    {2, 1, 4},
                    {{0, 2, 0}, {0, 1, 2}, {0, 4, 3}}},
        SharingCase{"a_part_block_at_the_end_is_copied", {{3, 100}}, {}, {3}, {{0, 3, 0}}},
        // The second starts in mid-block, and so does everything after it.
        SharingCase{"after_a_part_block_nothing_is_shared",
                    {{1, 100}, {2}, {2}},
                    {},
                    {1, 0, 0},
                    {{0, 1, 0}}},
        SharingCase{"less_than_a_block_is_copied", {{0, 100}, {0, 0}}, {}, {0, 0}, {}},
        // What the handle wrote behind is in the file before the clone lands after it.
        SharingCase{"after_bytes_written_behind", {{2}}, {1}, {2}, {{0, 2, 1}}},
        SharingCase{"after_bytes_that_end_in_mid_block", {{2}}, {1, 1}, {0}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

namespace {

// A clone the file system does not make: refused outright, or failing after it has written
// part of the range already, as a failing or full disk may leave it.
struct FailedCloneCase {
    const char* what;
    int reason;
    bool partWay;
};

void PrintTo(const FailedCloneCase& c, std::ostream* out) {
    *out << c.what;
}

class FailedClone : public ::testing::TestWithParam<FailedCloneCase> {
  protected:
    TemporaryFolder folder;
    const off_t block = blockSizeOf(folder.path());
    ScopedLinuxSyscalls restore;
    int asked = 0;

    void SetUp() override {
        LinuxSyscallsInForce().cloneRange = [this](int to, int, off_t, off_t count,
                                                   off_t toOffset) {
            ++asked;
            if (GetParam().partWay) {
                const std::string garbage(static_cast<size_t>(count / 2), 'x');
                EXPECT_EQ(::pwrite(to, garbage.data(), garbage.size(), toOffset),
                          static_cast<ssize_t>(garbage.size()));
            }
            errno = GetParam().reason;
            return -1;
        };
    }
};

}  // namespace

TEST_P(FailedClone, LeavesTheEntryToTheCopyAndIsNotAskedAgainForTheFile) {
    ASSERT_GT(block, 0);
    std::string expected;
    std::vector<std::string> entries;
    for (int i = 0; i < 3; ++i) {
        entries.push_back("in" + std::to_string(i) + ".mpg");
        const std::string bytes = patternedBytes(static_cast<size_t>(4 * block), i);
        folder.writeFile(entries.back(), bytes);
        expected += bytes;
    }

    EXPECT_EQ(join(entries, "out.mpg"), (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_TRUE(folder.readFile("out.mpg") == expected) << "the bytes differ";
    EXPECT_EQ(asked, 1);

    // Each file written asks once.
    join(entries, "again.mpg");
    EXPECT_EQ(asked, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedClone,
                         ::testing::Values(FailedCloneCase{"not_supported", EOPNOTSUPP, false},
                                           FailedCloneCase{"another_volume", EXDEV, false},
                                           FailedCloneCase{"disk_fails_part_way", EIO, true},
                                           FailedCloneCase{"disk_full_part_way", ENOSPC, true}),
                         [](const auto& info) { return std::string(info.param.what); });
