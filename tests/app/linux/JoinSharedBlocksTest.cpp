// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Joins on volumes whose files can share blocks, XFS (as mkfs makes it) and btrfs: an entry
// that starts on a block boundary of the output gives it its whole blocks, shared, instead of a
// copy of its bytes; what cannot be shared is copied. Either way the output is the entries'
// bytes, one after another.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/JoinFiles.h"
#include "support/PatternedBytes.h"
#include "support/TemporaryFolder.h"
#include "support/linux/FileExtents.h"
#include "support/linux/LoopVolume.h"

using testing_support::extentsOf;
using testing_support::patternedBytes;

namespace {

constexpr std::size_t mebibyte = 1 << 20;

struct SharingJoinCase {
    const char* fileSystem;
    std::size_t entrySize;  // of each of three entries
    std::uint64_t shared;   // bytes of the output in blocks shared with the entries
};

void PrintTo(const SharingJoinCase& c, std::ostream* out) {
    *out << c.fileSystem << ", entries of " << c.entrySize << " bytes";
}

class JoinSharingBlocks : public ::testing::TestWithParam<SharingJoinCase> {
  protected:
    testing_support::LoopVolume volume{GetParam().fileSystem};
    std::unique_ptr<testing_support::TemporaryFolder> here;

    void SetUp() override {
        if (volume.folder().empty()) {
            GTEST_SKIP() << volume.whyNot();
        }
        here = std::make_unique<testing_support::TemporaryFolder>(volume.folder());
    }
    void TearDown() override { here.reset(); }  // out of the volume before it goes
};

}  // namespace

TEST_P(JoinSharingBlocks, SharesTheEntriesWholeBlocksAndCopiesTheRestByteForByte) {
    const SharingJoinCase& c = GetParam();
    std::vector<std::string> entries;
    std::string expected;
    for (int i = 0; i < 3; ++i) {
        entries.push_back("in" + std::to_string(i) + ".mpg");
        const std::string bytes = patternedBytes(c.entrySize, i);
        here->writeFile(entries.back(), bytes);
        expected += bytes;
    }

    const auto failure = JoinFiles(entries, here->at("out.mpg"), [] {});

    ASSERT_FALSE(failure) << "the join failed with reason " << failure->reason;
    EXPECT_TRUE(here->readFile("out.mpg") == expected) << "the output is not the join";
    const std::optional<testing_support::FileExtents> extents = extentsOf(here->at("out.mpg"));
    ASSERT_TRUE(extents) << "no map of extents";
    EXPECT_EQ(extents->shared, c.shared);
    EXPECT_GE(extents->shared + extents->own, expected.size()) << "bytes without blocks";
}

// Entries of whole blocks share everything. Entries 1000 bytes past a whole number of blocks
// share the first one's blocks; the output's blocks after it begin in mid-block of each entry.
INSTANTIATE_TEST_SUITE_P(FileSystems, JoinSharingBlocks,
                         ::testing::Values(SharingJoinCase{"xfs", mebibyte, 3 * mebibyte},
                                           SharingJoinCase{"xfs", mebibyte + 1000, mebibyte},
                                           SharingJoinCase{"btrfs", mebibyte, 3 * mebibyte},
                                           SharingJoinCase{"btrfs", mebibyte + 1000, mebibyte}),
                         [](const auto& info) {
                             return std::string(info.param.fileSystem) +
                                    (info.param.entrySize % 4096 == 0 ? "_whole_blocks"
                                                                      : "_past_whole_blocks");
                         });
