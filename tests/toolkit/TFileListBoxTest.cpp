// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "support/Folders.h"
#include "support/TemporaryFolder.h"
#include "support/toolkit/FileListBoxTest.h"
#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/Exception.h"
#include "toolkit/TFileListBox.h"

using testing_support::currentDirectory;
using testing_support::entriesOf;
using testing_support::messageRaisedBy;
using testing_support::TemporaryFolder;
using toolkit::EInOutError;
using toolkit::TFileListBox;

namespace {

using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// Makes the folder above the test's own current, as a move elsewhere would; returns its path.
std::string EnterTheFolderAbove(const TemporaryFolder& folder) {
    const std::string above = fs::path(folder.path()).parent_path().string();
    fs::current_path(above);
    return above;
}

TEST_F(FileListBoxTest, StartsOnTheCurrentDirectoryWithTheMaskForAllFiles) {
    // A list of its own, as the fixture's list already has another mask.
    TFileListBox fresh(nullptr);
    EXPECT_EQ(fresh.Directory(), folder.path());
    EXPECT_EQ(fresh.Mask(), "*.*");
}

// Each name stands for a rule: "notes.txt" and "clip.mpg.txt" do not fit the mask, "x.mpg" fits
// but is a folder, and a file without write permission is listed like the others. Ignoring case
// sorts "ba", "Bb", "bc", "CLIP"; in byte order "Bb" and "CLIP" would come before "ba".
TEST_F(FileListBoxTest, ListsMatchingFilesOnlyByTheirStoredNamesSortedIgnoringCase) {
    for (const char* name : {"bc.mpg", "CLIP.MPG", "movie.mpeg", "Bb.mpg", "ba.mpg", "notes.txt",
                             "clip.mpg.txt", "-rf.mpg", "read-only.mpg"}) {
        folder.writeFile(name, "data");
    }
    // A bare name will do, as the test's folder is the current directory.
    fs::permissions("read-only.mpg", fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);
    folder.makeFolder("x.mpg");
    list.RereadFolder();
    EXPECT_EQ(Listed(), (Names{"-rf.mpg", "ba.mpg", "Bb.mpg", "bc.mpg", "CLIP.MPG", "movie.mpeg",
                               "read-only.mpg"}));
    EXPECT_EQ(list.item(3)->text(), QStringLiteral("bc.mpg"));
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(FileListBoxTest, AFolderWithoutMatchesGivesAnEmptyList) {
    folder.writeFile("clip.avi", "");
    list.RereadFolder();
    EXPECT_EQ(list.Items()->Count(), 0);
}

TEST_F(FileListBoxTest, SettingTheSameMaskReadsNothing) {
    folder.writeFile("first.mpg", "");
    list.RereadFolder();
    folder.writeFile("later.mpg", "");
    // The text equals the mask the list has, so nothing is read and later.mpg stays out of the
    // list.
    list.SetMask("*.mpg;*.mpeg");
    EXPECT_EQ(Listed(), (Names{"first.mpg"}));
    // Masks are compared exactly: another spelling is another mask, and reads.
    list.SetMask("*.MPG;*.MPEG");
    EXPECT_EQ(list.Mask(), "*.MPG;*.MPEG");
    EXPECT_EQ(Listed(), (Names{"first.mpg", "later.mpg"}));
    list.SetMask("*.mpeg");
    EXPECT_EQ(Listed(), Names{});
}

TEST_F(FileListBoxTest, UpdateReadsAgainMakesTheFolderCurrentAndClearsTheSelection) {
    folder.writeFile("b.mpg", "");
    list.RereadFolder();
    // Selects a row, so that the -1 below shows that the reading cleared it.
    list.SetItemIndex(0);
    folder.writeFile("a.mpg", "");
    // Moves away, so that it takes RereadFolder itself to make the list's folder current again.
    EnterTheFolderAbove(folder);
    list.RereadFolder();
    EXPECT_EQ(Listed(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(currentDirectory(), folder.path());
}

TEST_F(FileListBoxTest, SetDirectoryMovesTheCurrentDirectoryAndTheList) {
    folder.makeFolder("sub");
    folder.writeFile("sub/inner.mpg", "");
    folder.writeFile("outer.mpg", "");
    // A relative path counts from the current directory, while Directory() gives the full path.
    list.SetDirectory("sub");
    EXPECT_EQ(list.Directory(), folder.at("sub"));
    EXPECT_EQ(currentDirectory(), folder.at("sub"));
    EXPECT_EQ(Listed(), (Names{"inner.mpg"}));
    // The ".." is resolved: Directory() returns the plain path of the folder above.
    list.SetDirectory(folder.at("sub/.."));
    EXPECT_EQ(list.Directory(), folder.path());
    EXPECT_EQ(Listed(), (Names{"outer.mpg"}));
}

// The list takes a reading's names, sorted and filtered as its own reading's; a reading once
// taken is no folder's any more, so that a second list reads the folder itself rather than
// showing the names that are gone from it.
TEST_F(FileListBoxTest, AReadingIsTakenOverOnceAndThenNoLonger) {
    folder.makeFolder("sub");
    folder.writeFile("sub/real.mpg", "");
    toolkit::FolderReading reading{folder.at("sub"), {}};
    // Of these names real.mpg alone is on the disk, so the two other clips in the list can have
    // come from nowhere but the reading. "not-shown.txt" must still be held back by the mask.
    for (const char* name : {"zz.mpg", "not-shown.txt", "Only-In-The-Reading.MPG", "real.mpg"}) {
        reading.files.Add(name);
    }
    list.SetDirectory("sub", &reading);
    EXPECT_EQ(Listed(), (Names{"Only-In-The-Reading.MPG", "real.mpg", "zz.mpg"}));
    EXPECT_EQ(reading.files.Count(), 0u);

    // A new list starts on the current directory. Were that still "sub", setting "sub" would be no
    // change and the list would not read at all.
    fs::current_path(folder.path());
    TFileListBox other(nullptr);
    other.CreateWnd();
    other.SetMask("*.mpg");
    other.SetDirectory(folder.at("sub"), &reading);
    EXPECT_EQ(testing_support::entriesOf(*other.Items()), (Names{"real.mpg"}));
}

// The list has not been read since later.mpg was written, so a count of 0 shows that SetDirectory
// did not read. Its staying in the folder above shows that it did not enter the folder either. An
// empty path is treated like the folder the list already has.
TEST_F(FileListBoxTest, SetDirectoryToTheFolderItHasDoesNothing) {
    folder.writeFile("later.mpg", "");
    const std::string above = EnterTheFolderAbove(folder);
    for (const std::string& path : {folder.path(), std::string()}) {
        EXPECT_NO_THROW(list.SetDirectory(path)) << path;
        EXPECT_EQ(currentDirectory(), above) << path;
        EXPECT_EQ(list.Items()->Count(), 0) << path;
        EXPECT_EQ(list.Directory(), folder.path());
    }
}

// The folder must be entered before the list gives up any of its state: on failure the error is
// raised while directory, entries and selection are still the old ones.
TEST_P(FileListBoxFailureTest, AFolderThatCannotBeEnteredLeavesEverythingAsItWas) {
    folder.writeFile("clip.mpg", "");
    folder.writeFile("plain-file", "");
    list.RereadFolder();
    list.SetItemIndex(0);
    EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list.SetDirectory(GetParam().path); }),
              GetParam().message);
    EXPECT_EQ(list.Directory(), folder.path());
    EXPECT_EQ(currentDirectory(), folder.path());
    EXPECT_EQ(Listed(), (Names{"clip.mpg"}));
    EXPECT_EQ(list.ItemIndex(), 0);
}

// How a path that leads nowhere or to a file is refused is the system's own, beside the other
// cases of each system.
INSTANTIATE_TEST_SUITE_P(Folders, FileListBoxFailureTest,
                         ::testing::Values(FailedChange{"Missing", "missing", "File not found"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileListBoxTest, ARefreshOfAFolderThatIsGoneKeepsTheEntries) {
    folder.makeFolder("media");
    folder.writeFile("media/clip.mpg", "");
    list.SetDirectory("media");
    ASSERT_EQ(Listed(), (Names{"clip.mpg"}));
    // Leaves "media" before removing it, as some systems refuse to remove a directory that is
    // current.
    fs::current_path(folder.path());
    fs::remove_all(folder.at("media"));
    EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list.RereadFolder(); }), "File not found");
    EXPECT_EQ(Listed(), (Names{"clip.mpg"}));
    EXPECT_EQ(currentDirectory(), folder.path());
}

// The list notes its folder when constructed but puts off reading until CreateWnd(). Before that,
// RereadFolder() neither lists files nor moves the current directory. CreateWnd() then reads the
// folder noted at the start, not the one that is current by then, and makes it current.
TEST(FileListBox, ReadsNothingBeforeItsWindowIsCreated) {
    TemporaryFolder folder;
    folder.writeFile("clip.mpg", "");
    folder.writeFile("notes.txt", "");
    TFileListBox list(nullptr);
    list.SetMask("*.mpg");
    const std::string above = EnterTheFolderAbove(folder);
    list.RereadFolder();
    EXPECT_EQ(list.Items()->Count(), 0);
    EXPECT_EQ(currentDirectory(), above);
    list.CreateWnd();
    EXPECT_EQ(entriesOf(*list.Items()), (Names{"clip.mpg"}));
    EXPECT_EQ(currentDirectory(), folder.path());
}

// Without a window, SetDirectory still changes the current directory at once; just the reading of
// the files waits for CreateWnd().
TEST(FileListBox, AChangeOfFolderBeforeItsWindowIsCreatedIsReadWhenItIs) {
    TemporaryFolder folder;
    folder.makeFolder("sub");
    folder.writeFile("sub/clip.mpg", "");
    TFileListBox list(nullptr);
    list.SetDirectory("sub");
    EXPECT_EQ(currentDirectory(), folder.at("sub"));
    EXPECT_EQ(list.Items()->Count(), 0);
    list.CreateWnd();
    EXPECT_EQ(entriesOf(*list.Items()), (Names{"clip.mpg"}));
}

TEST(FileListBox, AFolderOfManyFilesIsListedWholeAndInOrder) {
    TemporaryFolder folder;
    constexpr int fileCount = 20000;
    // Numbered so that the sorted order is known, with letter case mixed.
    const auto nameOf = [](int i) {
        char name[32];
        // Five digits hold every number up to 19999, so that order by text is order by number: 1
        // gives "CLIP00001.mpg", 2 gives "clip00002.mpg". With case ignored, row i must therefore
        // hold nameOf(i); if case counted, all odd numbers would come first.
        std::snprintf(name, sizeof name, "%s%05d.mpg", i % 2 == 0 ? "clip" : "CLIP", i);
        return std::string(name);
    };
    for (int i = 0; i < fileCount; ++i) {
        folder.writeFile(nameOf(i), "");
    }
    TFileListBox list(nullptr);
    list.CreateWnd();
    ASSERT_EQ(list.Items()->Count(), fileCount);
    // The first rows alternate between the two spellings, where a wrong order shows at once; the
    // others probe the middle and the end.
    for (const int i : {0, 1, 2, 9999, fileCount - 1}) {
        EXPECT_EQ(list.Items()->Strings(i), nameOf(i));
    }
}

}  // namespace
