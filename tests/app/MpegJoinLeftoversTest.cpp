// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Joins on the file systems users keep their files on beside the local one, none of which has
// unnamed files: byte-exact, the earlier file whole until the new one replaces it, nothing left
// after a failure. A join that is ended in mid-write, by a kill, a crash or a power cut, cannot
// remove its named temporary file; the next join into that folder does, and leaves everything
// else alone.
#include <filesystem>

#include "ProgramIdentity.h"
#include "support/JoinInAnotherProcess.h"
#include "support/PatternedBytes.h"
#include "support/SystemReasons.h"
#include "support/app/JoinCases.h"
#include "support/app/JoinWithoutUnnamedFiles.h"
#include "support/toolkit/MessageBoxes.h"

using testing_support::JoinInAnotherProcess;
using testing_support::patternedBytes;

namespace {

const std::string input = patternedBytes(1 << 20, 7);

}  // namespace

INSTANTIATE_TEST_SUITE_P(FileSystems, JoinWithoutUnnamedFiles,
                         ::testing::ValuesIn(testing_support::fileSystemsWithoutUnnamedFiles()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_P(JoinWithoutUnnamedFiles, JoinsToANewNameAndOverAnEarlierFileByteForByte) {
    const std::string a = patternedBytes(20000, 1);
    const std::string b = patternedBytes(largerThanWrittenBehind + 5, 2);
    restartHereWith({{"a.mpg", a}, {"b.mpg", b}, {"out.mpg", "earlier"}});
    addFile("a.mpg");
    addFile("b.mpg");
    for (const char* destination : {"new", "out"}) {
        SCOPED_TRACE(destination);
        QTest::keyClick(Form1->Edit1, Qt::Key_A, Qt::ControlModifier);  // typed over
        typeDestination(destination);
        EXPECT_TRUE(join().shown);
        EXPECT_EQ(here().readFile(std::string(destination) + ".mpg"), a + b);
    }
    EXPECT_EQ(namesHere(), (std::vector<std::string>{"a.mpg", "b.mpg", "new.mpg", "out.mpg"}));
}

TEST_P(JoinWithoutUnnamedFiles, AFailedJoinLeavesTheEarlierFileAndNothingElse) {
    restartHereWith({{"a.mpg", patternedBytes(largerThanWrittenBehind, 3)},
                     {"b.mpg", "B"},
                     {"out.mpg", "earlier"}});
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("out");
    std::filesystem::remove(here().at("b.mpg"));
    const std::vector<std::string> before = namesHere();
    EXPECT_TRUE(testing_support::isErrorBox(
        testing_support::errorBoxFor([&] { click(Form1->Button2); }),
        "Cannot open \"b.mpg\": " +
            testing_support::reasonFor(testing_support::SystemFailure::FileNotFound)));
    EXPECT_EQ(here().readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesHere(), before) << "no temporary file left behind";
}

TEST_P(JoinWithoutUnnamedFiles, AKilledJoinsTemporaryFileGoesWithTheNextJoinThere) {
    restartHereWith({{"a.mpg", "A"}, {"out.mpg", "earlier"}, {"in.mpg", input}});
    {
        JoinInAnotherProcess killed("in.mpg", here().at("out.mpg"), QUILLECT_TEMPORARY_PREFIX);
        ASSERT_TRUE(killed.underWay());
        ASSERT_TRUE(killed.kill());
    }
    const std::vector<std::string> left = namesHere();
    ASSERT_EQ(left.size(), 4u) << "the killed join's temporary file stays until the next join";
    EXPECT_EQ(here().readFile("out.mpg"), "earlier");

    addFile("a.mpg");
    typeDestination("out");
    EXPECT_TRUE(join().shown);
    EXPECT_EQ(namesHere(), (std::vector<std::string>{"a.mpg", "in.mpg", "out.mpg"}));
    EXPECT_EQ(here().readFile("out.mpg"), "A");
}

TEST_P(JoinWithoutUnnamedFiles, TheTemporaryFileOfAJoinStillRunningStays) {
    restartHereWith({{"a.mpg", "A"}, {"in.mpg", input}});
    JoinInAnotherProcess running("in.mpg", here().at("other.mpg"), QUILLECT_TEMPORARY_PREFIX);
    ASSERT_TRUE(running.underWay());
    ASSERT_EQ(namesHere().size(), 3u);
    expectAJoinToAddOnlyItsOutput();

    ASSERT_TRUE(running.finish());
    EXPECT_EQ(here().readFile("other.mpg"), input);
    EXPECT_EQ(namesHere(), (std::vector<std::string>{"a.mpg", "in.mpg", "other.mpg", "out.mpg"}));
}
