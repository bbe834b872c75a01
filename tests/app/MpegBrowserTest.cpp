// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <cstdio>
#include <filesystem>

#include "os/Drives.h"
#include "support/Drives.h"
#include "support/Folders.h"
#include "support/QtText.h"
#include "support/app/Browsing.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/WidgetTesting.h"

using testing_support::currentDirectory;
using testing_support::driveOf;
using testing_support::entriesOf;
using testing_support::errorBoxFor;

namespace {

using Names = std::vector<std::string>;

// How the drive selector's entry of the drive whose root is `root` begins, in lower case.
QString EntryStartOf(const std::string& root) {
    for (const os::Drive& drive : os::ListDrives()) {
        if (drive.root == root) {
            return testing_support::lowerCaseText(drive.shownAs);
        }
    }
    // An empty string would be the start of whatever the selector shows and let the check pass;
    // this text makes it fail instead.
    return QStringLiteral("(not listed)");
}

TEST_F(Browsing, StartsOnTheLaunchFolderInEveryControl) {
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    const Names entries = entriesOf(*Form1->DirectoryListBox1->Items());
    // The highlighted row is the current folder, so the rows below it are its sub-folders. How
    // many rows stand above depends on where the temporary folder lies, so they are left out.
    const Names after(entries.begin() + Form1->DirectoryListBox1->ItemIndex() + 1, entries.end());
    EXPECT_EQ(after, (Names{"clips", "other", "usb"}));
    EXPECT_TRUE(
        Form1->DriveComboBox1->currentText().startsWith(EntryStartOf(driveOf(folder.path()))))
        << Form1->DriveComboBox1->currentText().toStdString();
    EXPECT_EQ(Form1->FilterComboBox1->currentText(), QStringLiteral("Mpeg files"));
}

class OpeningAFolder : public Browsing, public ::testing::WithParamInterface<Opening> {};

// Goes from the launch folder through clips to clips/2024, opened in the way the parameter names,
// and two levels up again. a.mpg exists in the launch folder and in clips, so the check for -1
// shows that the selection is dropped rather than carried over by name, while the join list keeps
// its entry.
TEST_P(OpeningAFolder, BringsEveryControlAndTheCurrentDirectoryThere) {
    addFile("a.mpg");
    pickFile("a.mpg");
    openFolder("clips", GetParam());
    expectShown(at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    EXPECT_EQ(joinList(), (Names{"a.mpg"}));

    openFolder("2024", GetParam());
    expectShown(at("clips/2024"));
    EXPECT_TRUE(files().empty());

    openUp(2);
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningAFolder,
                         ::testing::Values(Opening::DoubleClick, Opening::EnterKey));

TEST_F(Browsing, TheDriveSelectorsRepeatedNotificationsChangeNothing) {
    openFolder("clips");
    pickFile("a.mpg");
    // Written after clips was listed: if it turned up in the file list, the folder would have been
    // read a second time. The kept selection, which a new listing clears, tells the same.
    folder.writeFile("clips/later.mpg", "");
    // This drive is already the current one, so the selector reports a choice that must change
    // nothing.
    pickDrive(driveOf(folder.path()));
    Form1->DriveComboBox1->CreateWnd();
    expectShown(at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));  // not read again
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
}

TEST_F(Browsing, SelectingTheFilterEntryReadsNothingAndChangesNothing) {
    openFolder("clips");
    pickFile("b.mpg");
    folder.writeFile("clips/later.mpg", "");
    QComboBox* filter = Form1->FilterComboBox1;
    ASSERT_TRUE(testing_support::pickFromPopup(*filter, 0));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    expectShown(at("clips"));
}

TEST_F(Browsing, AClickInTheFolderListOnlyMovesTheHighlight) {
    pickFile("a.mpg");
    testing_support::clickRow(*Form1->DirectoryListBox1, rowOf("other"));
    // From "other" the row above is "clips". Neither the current directory nor the directory of
    // either list follows the highlight.
    QTest::keyClick(Form1->DirectoryListBox1, Qt::Key_Up);
    EXPECT_EQ(Form1->DirectoryListBox1->ItemIndex(), rowOf("clips"));
    EXPECT_EQ(currentDirectory(), folder.path());
    EXPECT_EQ(Form1->DirectoryListBox1->Directory(), folder.path());
    EXPECT_EQ(Form1->FileListBox1->Directory(), folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
}

TEST_F(Browsing, OpeningTheCurrentFoldersEntryRaisesNothingAndReadsNothing) {
    pickFile("a.mpg");
    folder.writeFile("later.mpg", "");
    open(Form1->DirectoryListBox1->ItemIndex(), Opening::DoubleClick);
    open(Form1->DirectoryListBox1->ItemIndex(), Opening::EnterKey);
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
}

TEST_F(Browsing, SelectingAFileChangesNothingElse) {
    openFolder("clips");
    pickFile("b.mpg");
    expectShown(at("clips"));
    EXPECT_EQ(Form1->DirectoryListBox1->ItemIndex(), rowOf("clips"));
    EXPECT_TRUE(joinList().empty());
}

TEST_F(Browsing, AJoinListsItsOutputInTheFolderShownWithNoSelection) {
    openFolder("clips");
    addFile("b.mpg");
    addFile("a.mpg");
    pickFile("a.mpg");
    typeDestination("joined");
    EXPECT_TRUE(join().shown);
    // The bytes follow the order of adding, b before a, not that of the file list.
    EXPECT_EQ(folder.readFile("clips/joined.mpg"), "clips-b clips-a ");
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg", "joined.mpg"}));
    // Listing the folder again for the new file drops the selection made before the join.
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    expectShown(at("clips"));
}

// A user's whole road: a sub-folder, files picked there, up and into another folder, Join.
TEST_F(Browsing, FilesPickedInOneFolderJoinInTheFolderShownAtJoinTime) {
    openFolder("clips");
    addFile("b.mpg");
    addFile("a.mpg");
    EXPECT_EQ(joinList(), (Names{"b.mpg", "a.mpg"}));
    openUp();
    openFolder("other", Opening::EnterKey);
    expectShown(at("other"));
    EXPECT_EQ(joinList(), (Names{"b.mpg", "a.mpg"}));
    typeDestination("out");
    EXPECT_TRUE(join().shown);
    // The join list keeps bare names, so b.mpg and a.mpg picked in clips are read from other, the
    // folder shown when Join is pressed.
    EXPECT_EQ(folder.readFile("other/out.mpg"), "other-b other-a ");
    EXPECT_FALSE(std::filesystem::exists(at("clips/out.mpg")));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg", "out.mpg"}));
    expectShown(at("other"));
}

TEST_P(BrowsingFailure, IsShownAndLeavesTheBrowserAsItWas) {
    openFolder("clips");
    addFile("a.mpg");
    pickFile("b.mpg");
    // Kept to show that a refused folder leaves the rows alone: "2024" must still be listed
    // although it is gone from the disk.
    const Names entries = entriesOf(*Form1->DirectoryListBox1->Items());
    // Comes after clips is open, so the bare name "2024" that the case removes means the folder
    // inside clips.
    GetParam().breakIt(*this);
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] { GetParam().act(*this); }), GetParam().message));
    // Ends a fault the case may have set up, before the checks and openUp need a working system
    // again.
    fault.reset();
    expectShown(at("clips"), After::Failure);
    EXPECT_EQ(entriesOf(*Form1->DirectoryListBox1->Items()), entries);
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    EXPECT_EQ(joinList(), (Names{"a.mpg"}));

    openUp();
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
}

// How a folder that cannot be entered is refused is the system's own, beside the other cases of
// each system.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowsingFailure,
    ::testing::Values(BrowsingFailureCase{
        "FolderRemovedMeanwhile", [](Browsing&) { std::filesystem::remove("2024"); },
        [](Browsing&) { Browsing::openFolder("2024", Opening::EnterKey); }, "File not found"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Browsing, AFolderOfTwentyThousandFilesListsItsMpegFiles) {
    folder.makeFolder("many");
    for (int i = 0; i < 20000; ++i) {
        char name[32];
        // Zero-padding makes the order of the names as text the order of the numbers. One file in
        // 20 is an mpg: 20000 / 20 gives 1000, from 00000 to 19980, the last multiple of 20 below
        // 20000. A name such as "many/19999.dat" takes 14 characters and a terminator, well inside
        // the buffer.
        std::snprintf(name, sizeof name, "many/%05d.%s", i, i % 20 == 0 ? "mpg" : "dat");
        folder.writeFile(name, "");
    }
    // The window listed the launch folder before "many" was made, so it has to start again to
    // offer it.
    stop();
    start();
    openFolder("many", Opening::EnterKey);
    expectShown(at("many"));
    ASSERT_EQ(Form1->FileListBox1->Items()->Count(), 1000);
    EXPECT_EQ(Form1->FileListBox1->Items()->Strings(0), "00000.mpg");
    EXPECT_EQ(Form1->FileListBox1->Items()->Strings(999), "19980.mpg");
}

}  // namespace
