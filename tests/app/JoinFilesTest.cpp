// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join without the window: the bytes it writes, and what it reports when a step fails.
#include <filesystem>

#include "os/FileHandle.h"
#include "support/FailingReads.h"
#include "support/FileRequests.h"
#include "support/FillingDisk.h"
#include "support/SystemReasons.h"
#include "support/app/JoinFilesCases.h"

using testing_support::codeFor;
using testing_support::patternedBytes;
using testing_support::SystemFailure;

namespace {

// One row of the copying test: the files are written first, then the entries are joined in their
// order, and a name may repeat. GoogleTest builds the test's name from `what`, so it must be
// unique among the rows and hold letters, digits and underscores.
struct JoinFilesCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // beside those of every case
    std::vector<std::string> entries;
};

void PrintTo(const JoinFilesCase& c, std::ostream* out) {
    *out << c.what;
}

class JoinFilesCopy : public JoinFilesInAFolder, public ::testing::TestWithParam<JoinFilesCase> {};

}  // namespace

TEST_P(JoinFilesCopy, WritesTheEntriesBytesInListOrderInPlaceOfTheEarlierOutput) {
    const JoinFilesCase& c = GetParam();
    for (const auto& [name, content] : c.files) {
        folder.writeFile(name, content);
    }
    // Built from the files on disk before the join runs, so entries that come from the fixture
    // count as well as those of the row. The row "duplicates" gives a, b, a, a one after the
    // other; "no_entries" leaves this empty, and then the output must be an empty file.
    std::string expected;
    for (const std::string& entry : c.entries) {
        expected += folder.readFile(entry);
    }
    // Taken once the row's files are there. The names can match again after the join only because
    // out.mpg already exists and is replaced, not added.
    const std::vector<std::string> before = testing_support::namesIn(folder.path());

    const auto failure = join(c.entries);

    ASSERT_FALSE(failure) << "failed at step " << static_cast<int>(failure->step) << " on \""
                          << failure->entry << "\" with reason " << failure->reason;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both contents, which run to
    // several blocks in some rows.
    EXPECT_TRUE(folder.readFile("out.mpg") == expected) << "the output is not the join";
    EXPECT_EQ(createdRan, 1);
    EXPECT_EQ(testing_support::namesIn(folder.path()), before) << "no temporary file left behind";
}

// Empty entries stand first, doubled in the middle and last, and must add nothing. With N for
// CopyBufferSize, the request-size row has entries of N, N + 1, N - 1 and N bytes, which end at N,
// 2N + 1, 3N and 4N in the output, so the third starts a byte past a multiple of N and the fourth
// is back on one. With B for os::FileBlockSize, the last row's entries end at B, 2B + 1 and 3B +
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinFilesCopy,
    ::testing::Values(JoinFilesCase{"in_list_order", {}, {"b.mpg", "a.mpg", "big.mpg"}},
                      JoinFilesCase{"duplicates", {}, {"a.mpg", "b.mpg", "a.mpg", "a.mpg"}},
                      JoinFilesCase{
                          "empty_entries",
                          {{"empty.mpg", ""}},
                          {"empty.mpg", "a.mpg", "empty.mpg", "empty.mpg", "b.mpg", "empty.mpg"}},
                      JoinFilesCase{"no_entries", {}, {}},
                      JoinFilesCase{"around_the_request_size",
                                    {{"x.mpg", patternedBytes(CopyBufferSize, 3)},
                                     {"y.mpg", patternedBytes(CopyBufferSize + 1, 4)},
                                     {"z.mpg", patternedBytes(CopyBufferSize - 1, 5)}},
                                    {"x.mpg", "y.mpg", "z.mpg", "x.mpg"}},
                      JoinFilesCase{"around_the_layers_block_size",
                                    {{"block.mpg", patternedBytes(os::FileBlockSize, 6)},
                                     {"past.mpg", patternedBytes(os::FileBlockSize + 1, 7)}},
                                    {"block.mpg", "past.mpg", "block.mpg"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_P(JoinFilesFailure, ReportsWhatFailedAndLeavesTheFolderAsItWas) {
    const JoinFilesFailureCase& c = GetParam();
    // Holds whatever the row's fault lives in, such as an open handle, until the test body ends,
    // so the fault lasts through the join and is gone before the fixture is destroyed. A
    // shared_ptr<void> still destroys the object as its real type. A row without breakIt gets a
    // null pointer.
    const std::shared_ptr<void> broken = c.breakIt ? c.breakIt() : nullptr;
    // Read after the fault is set up, since that may add a name itself, as the row with alias.mpg
    // does.
    const std::vector<std::string> before = testing_support::namesIn(folder.path());

    const auto failure = join(c.entries, c.outputName);

    ASSERT_TRUE(failure) << "the join completed";
    EXPECT_EQ(failure->step, c.step);
    EXPECT_EQ(failure->entry, c.entry);
    EXPECT_EQ(failure->reason, c.reason);
    // The rows that fail in opening or reading an entry, or in writing, expect 1: the output has
    // been created by the time the join gets that far. A refused output, or one that cannot be
    // created, expects 0.
    EXPECT_EQ(createdRan, c.created ? 1 : 0);
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(testing_support::namesIn(folder.path()), before) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinFilesFailure,
    ::testing::Values(
        JoinFilesFailureCase{"missing_entry",
                             {"a.mpg", "missing.mpg", "b.mpg"},
                             "out.mpg",
                             nullptr,
                             JoinStep::OpenEntry,
                             "missing.mpg",
                             codeFor(SystemFailure::FileNotFound),
                             true},
        JoinFilesFailureCase{"entry_is_a_folder",
                             {"a.mpg", "dir.mpg"},
                             "out.mpg",
                             nullptr,
                             JoinStep::OpenEntry,
                             "dir.mpg",
                             codeFor(SystemFailure::IsAFolder),
                             true},
        // Another handle holds it without sharing: the join may not read it.
        JoinFilesFailureCase{"entry_held_without_sharing",
                             {"a.mpg", "b.mpg"},
                             "out.mpg",
                             [] {
                                 // The returned handle keeps b.mpg open during the join. a.mpg
                                 // comes first in the list, so the failure arrives with an output
                                 // already begun, which must not be left behind.
                                 return std::make_shared<os::FileHandle>(
                                     testing_support::createForWriting("b.mpg", os::OPEN_EXISTING));
                             },
                             JoinStep::OpenEntry,
                             "b.mpg",
                             codeFor(SystemFailure::InUse),
                             true},
        JoinFilesFailureCase{"read_fails_part_way",
                             {"a.mpg", "big.mpg", "b.mpg"},
                             "out.mpg",
                             [] {
                                 // This limit has to let a.mpg through and fall inside big.mpg,
                                 // because the row expects the read of big.mpg to fail. A change
                                 // to the length of either file means checking the sum again.
                                 return std::make_shared<testing_support::FailingReads>(
                                     20000 + 2 * os::FileBlockSize,
                                     codeFor(SystemFailure::NetworkGone));
                             },
                             JoinStep::ReadEntry,
                             "big.mpg",
                             codeFor(SystemFailure::NetworkGone),
                             true},
        JoinFilesFailureCase{"disk_full",
                             {"a.mpg", "big.mpg"},
                             "out.mpg",
                             [] {
                                 // The two entries together must be longer than the room given
                                 // here, or the join would complete.
                                 return std::make_shared<testing_support::FillingDisk>(
                                     os::FileBlockSize, codeFor(SystemFailure::DiskFull));
                             },
                             JoinStep::WriteOutput,
                             "",
                             codeFor(SystemFailure::DiskFull),
                             true},
        JoinFilesFailureCase{"output_folder_missing",
                             {"a.mpg"},
                             "nowhere/out.mpg",
                             nullptr,
                             JoinStep::CreateOutput,
                             "",
                             codeFor(SystemFailure::FolderNotFound),
                             false},
        JoinFilesFailureCase{"output_is_a_folder",
                             {"a.mpg"},
                             "dir.mpg",
                             nullptr,
                             JoinStep::CreateOutput,
                             "",
                             codeFor(SystemFailure::IsAFolder),
                             false},
        // Refused before anything is created, whatever would fail after.
        JoinFilesFailureCase{"output_is_an_entry",
                             {"missing.mpg", "a.mpg", "out.mpg"},
                             "out.mpg",
                             nullptr,
                             JoinStep::OutputIsAnEntry,
                             "out.mpg",
                             0,
                             false},
        JoinFilesFailureCase{"output_is_an_entry_under_another_name",
                             {"a.mpg", "alias.mpg"},
                             "out.mpg",
                             [] {
                                 // A hard link is a second name for the same file, so comparing
                                 // names cannot tell that alias.mpg is the output; the row demands
                                 // that the files themselves are compared.
                                 std::filesystem::create_hard_link("out.mpg", "alias.mpg");
                                 return nullptr;
                             },
                             JoinStep::OutputIsAnEntry,
                             "alias.mpg",
                             0,
                             false}),
    [](const auto& info) { return NamedFailure(info.param); });
