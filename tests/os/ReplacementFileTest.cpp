// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReplacementFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/FolderWithoutUnnamedFiles.h"
#include "support/Folders.h"
#include "support/HiddenFiles.h"
#include "support/JoinInAnotherProcess.h"
#include "support/ReplacementFileTest.h"
#include "support/SystemNames.h"
#include "support/SystemReasons.h"

using namespace os;
using testing_support::codeFor;
using testing_support::hiddenName;
using testing_support::isHidden;
using testing_support::namesIn;
using testing_support::replacementPrefix;
using testing_support::SystemFailure;
using testing_support::TemporaryFolder;
using testing_support::writeHiddenFile;
using testing_support::writeTo;

// Each test below runs once for each temporary kind. The kind's name becomes part of the test's
// name, so it has to be unique and made of characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Kinds, Replacement, ::testing::ValuesIn(testing_support::temporaryKinds()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_P(Replacement, TheTargetChangesOnlyAtCommit) {
    folder.writeFile("out.mpg", "earlier");
    // The order matters: the existing target comes first, so new.mpg does not exist yet when the
    // second round lists the folder. The other way round, its result would be counted among the
    // names seen during writing.
    for (const std::string target : {"out.mpg", "new.mpg"}) {
        SCOPED_TRACE(target);
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(path(target)));
        ASSERT_TRUE(writeTo(file, "new content"));
        const auto during = namesIn(folder.path());
        if (unnamed()) {
            EXPECT_EQ(during, std::vector<std::string>{"out.mpg"});
        } else {
            // Hidden, and named so that whoever finds it can tell what left it.
            ASSERT_EQ(during.size(), 2u);
            // The temporary name may be listed before or after out.mpg, so it is taken to be
            // whichever of the two is not out.mpg.
            const std::string temporary = during[0] == "out.mpg" ? during[1] : during[0];
            EXPECT_TRUE(temporary.starts_with(hiddenName(replacementPrefix))) << temporary;
            EXPECT_TRUE(isHidden(path(temporary))) << temporary;
        }
        EXPECT_EQ(folder.readFile("out.mpg"), "earlier");

        ASSERT_TRUE(file.Close());
        EXPECT_EQ(folder.readFile("out.mpg"), "earlier") << "replaced before the commit";
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(folder.readFile(target), "new content");
        EXPECT_FALSE(isHidden(path(target))) << "the result shows as any other file";
        // The first round's commit left "new content" in out.mpg. The second round, which targets
        // new.mpg, again expects "earlier" there.
        folder.writeFile("out.mpg", "earlier");
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"new.mpg", "out.mpg"}));
}

TEST_P(Replacement, AnAbandonedReplacementLeavesTheTargetAsItWas) {
    folder.writeFile("out.mpg", "earlier");
    {
        // Abandoned while still open, with two blocks already handed to it.
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(path("out.mpg")));
        ASSERT_TRUE(writeTo(file, std::string(FileBlockSize * 2, 'x')));
    }
    {
        // Abandoned after the close but without a commit: closing alone must neither replace the
        // target nor leave the temporary file behind.
        ReplacementFile closed(replacementPrefix);
        ASSERT_TRUE(closed.Create(path("out.mpg")));
        ASSERT_TRUE(closed.Close());
    }
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST_P(Replacement, AFileThatAppearsUnderTheTargetNameMeanwhileIsReplaced) {
    ReplacementFile file(replacementPrefix);
    ASSERT_TRUE(file.Create(path("out.mpg")));
    ASSERT_TRUE(writeTo(file, "new"));
    ASSERT_TRUE(file.Close());
    // The target did not exist at Create, so the commit must cope with a name that has been taken
    // since then.
    folder.writeFile("out.mpg", "written by someone else meanwhile");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(folder.readFile("out.mpg"), "new");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

// Targets that could not be replaced once the whole join is written are refused at once.
TEST_P(Replacement, RefusesTargetsThatCannotBeReplaced) {
    folder.makeFolder("dir.mpg");
    struct Case {
        std::string target;
        SystemFailure failure;
    };
    for (const Case& c : {Case{path("dir.mpg"), SystemFailure::IsAFolder},
                          Case{path("missing/x.mpg"), SystemFailure::FolderNotFound},
                          Case{testing_support::deviceName(), SystemFailure::IsADevice}}) {
        SCOPED_TRACE(c.target);
        ReplacementFile file(replacementPrefix);
        EXPECT_FALSE(file.Create(c.target));
        EXPECT_EQ(GetLastError(), codeFor(c.failure));
        // After a refused Create there is nothing to commit, so Commit has to fail too instead of
        // reporting a result that was never written.
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"dir.mpg"});
}

TEST_P(Replacement, TheTemporaryFileIsNotShared) {
    ReplacementFile file(replacementPrefix);
    ASSERT_TRUE(file.Create(path("out.mpg")));
    // An unnamed file does not show in the folder's listing and needs another way to be reached.
    // For a named one the loop below puts in the path it finds.
    std::string temporary = testing_support::unnamedFileOpenIn(folder.path());
    for (const std::string& name : namesIn(folder.path())) {
        if (name.starts_with(hiddenName(replacementPrefix))) {
            temporary = path(name);
        }
    }
    // With an empty name the open below would also fail, but not because the file is held.
    ASSERT_FALSE(temporary.empty());
    // The open asks only to read and lets others read, so the refusal must come from the temporary
    // file's own handle. InUse tells it from a file that is merely missing.
    EXPECT_EQ(CreateFileA(temporary, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, NoFile),
              NoFile);
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::InUse));
}

// A temporary file as a writer that was ended left it: hidden, named as temporary files are,
// full of what it had written, held by no one.
std::string leaveAbandoned(const TemporaryFolder& folder, const std::string& suffix) {
    return writeHiddenFile(folder, replacementPrefix + suffix,
                           "written before the writer was ended");
}

TEST_P(Replacement, RemovesTheTemporaryFilesOfEndedWritersFromItsFolder) {
    folder.writeFile("out.mpg", "earlier");
    // Both suffixes have the form that is cleaned up: ten characters, each a digit or a small
    // letter.
    const std::string abandoned = leaveAbandoned(folder, "9dyhs08ehc");
    const std::string another = leaveAbandoned(folder, "0000000000");
    ReplacementFile file(replacementPrefix);
    ASSERT_TRUE(file.Create(path("out.mpg")));
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_FALSE(std::filesystem::exists(another));
    // The cleaning is done by Create, so it is checked while the new writer is still alive. An
    // unnamed temporary leaves only out.mpg in the listing; a named one stands beside it, which
    // makes two.
    EXPECT_EQ(namesIn(folder.path()).size(), unnamed() ? 1u : 2u) << "the new one's beside";
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
}

TEST_P(Replacement, LeavesTheTemporaryFileOfALiveWriterAlone) {
    ReplacementFile live(replacementPrefix);
    ASSERT_TRUE(live.Create(path("first.mpg")));
    ASSERT_TRUE(writeTo(live, "still being written"));
    ASSERT_TRUE(live.Close());  // closed, yet held until it is committed
    const auto before = namesIn(folder.path());
    ASSERT_EQ(before.size(), unnamed() ? 0u : 1u);
    {
        // Create looks for abandoned files in the same folder and must pass over the live one. The
        // second writer's own file goes at the end of the scope, so the listing has to match the
        // earlier one exactly.
        ReplacementFile next(replacementPrefix);
        ASSERT_TRUE(next.Create(path("second.mpg")));
    }
    EXPECT_EQ(namesIn(folder.path()), before);
    ASSERT_TRUE(live.Commit());
    EXPECT_EQ(folder.readFile("first.mpg"), "still being written");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"first.mpg"});
}

// Only what has the temporary files' form in every respect is ever removed.
TEST_P(Replacement, LeavesEverythingElseAloneWhateverItsName) {
    // Each suffix misses the form in one respect: too short, an ending added, capital letters, a
    // dash as the tenth character, and eleven characters instead of ten.
    for (const std::string suffix :
         {"short", "9dyhs08ehc.bak", "9DYHS08EHC", "9dyhs08eh-", "9dyhs08ehcx"}) {
        writeHiddenFile(folder, replacementPrefix + suffix, "not a temporary file");
    }
    // The name has the right form here, but the file is not hidden.
    folder.writeFile(replacementPrefix + "9dyhs08ehc", "a visible file of the user's");
    // Hidden and with a suffix of the right form, but a folder and not a file.
    testing_support::makeHiddenFolder(folder, replacementPrefix + "bbbbbbbbbb");
    const auto before = namesIn(folder.path());
    {
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(path("out.mpg")));
    }
    EXPECT_EQ(namesIn(folder.path()), before);
}

// Where there are no unnamed files, a killed writer cannot remove its temporary file: the next
// writer in that folder does, and never while its writer lives.
TEST(ReplacementFile, WithoutUnnamedFilesAKilledWritersTemporaryFileGoesWithTheNextWriter) {
    const testing_support::FolderWithoutUnnamedFiles place;
    if (place.folder() == nullptr) {
        GTEST_SKIP() << place.whyNot();
    }
    const TemporaryFolder& folder = *place.folder();
    folder.writeFile("out.mpg", "earlier");
    // 4 << 20 is 4194304 bytes, enough input for the join to be met in the middle of its writing.
    folder.writeFile("in.mpg", std::string(4 << 20, 'i'));
    testing_support::JoinInAnotherProcess join("in.mpg", folder.at("out.mpg"), replacementPrefix);
    ASSERT_TRUE(join.underWay()) << "the writer stopped before it was well under way";
    const auto whileWriting = namesIn(folder.path());
    // The input, the earlier output and the temporary file of the running join.
    ASSERT_EQ(whileWriting.size(), 3u);
    {
        // Creating a writer in the same folder sets off the cleaning while the other process still
        // holds its file. This writer's own temporary file is gone again before the names are
        // compared.
        ReplacementFile beside(replacementPrefix);
        ASSERT_TRUE(beside.Create(folder.at("other.mpg")));
    }
    EXPECT_EQ(namesIn(folder.path()), whileWriting) << "removed while its writer lived";

    EXPECT_TRUE(join.kill());
    EXPECT_EQ(namesIn(folder.path()), whileWriting) << "the killed writer's file stays for now";
    // The join was killed before its commit, so the target still has its earlier content.
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    ReplacementFile next(replacementPrefix);
    // This Create finds the same leftover as the writer beside did, but now no one holds it, so it
    // is removed.
    ASSERT_TRUE(next.Create(folder.at("out.mpg")));
    ASSERT_TRUE(writeTo(next, "next"));
    ASSERT_TRUE(next.Close());
    ASSERT_TRUE(next.Commit());
    // Neither temporary file remains: the killed writer's was removed, and the new one became
    // out.mpg at the commit.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"in.mpg", "out.mpg"}));
    EXPECT_EQ(folder.readFile("out.mpg"), "next");
}
