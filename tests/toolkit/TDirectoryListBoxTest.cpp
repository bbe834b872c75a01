// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "support/Drives.h"
#include "support/Folders.h"
#include "support/toolkit/DirectoryListBoxTest.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TCustomListBox.h"
#include "toolkit/TDirectoryListBox.h"
#include "toolkit/TFileListBox.h"

using testing_support::concatenated;
using testing_support::currentDirectory;
using testing_support::driveOf;
using testing_support::entriesOf;
using testing_support::pathEntries;

namespace {

// Checks the folder list: its rows are the path from the volume's root to the current folder, then
// that folder's sub-folders. A test lays out its folders and sets the current directory before
// Start(), as the list is read there. Moving the highlight changes neither folder nor current
// directory, while opening another entry, by double-click, Enter or OpenEntry, moves the list and
// raises OnChange. The last test follows the reading offered during such a change on to a
// TFileListBox.
TEST_F(DirectoryListBoxTest, ShowsThePathFromTheVolumeRootDownToTheCurrentFolderThenItsSubFolders) {
    const std::string inner = folder.at("inner");
    folder.makeFolder("inner");
    std::filesystem::current_path(inner);
    for (const char* name : {"b", "A", "c"}) {
        folder.makeFolder(std::string("inner/") + name);
    }
    // Neither file may appear among the entries, not even the one with a clip's name.
    folder.writeFile("inner/file", "");
    folder.writeFile("inner/clip.mpg", "");
    Start();

    EXPECT_EQ(list->Directory(), inner);
    const Names path = pathEntries(inner);
    EXPECT_EQ(entriesOf(*list->Items()), concatenated(path, {"A", "b", "c"}));
    const int current = static_cast<int>(path.size()) - 1;
    EXPECT_EQ(list->ItemIndex(), current);
    // Each path row is indented one step more than the row above it, and the sub-folders share one
    // step below the current folder. With a path of three rows, current is 2: rows 0, 1, 2 get 0,
    // 1, 2, and every later row gets 3.
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->data(toolkit::IndentRole).toInt(), std::min(row, current + 1))
            << "row " << row;
    }
    EXPECT_EQ(list->item(0)->text().toStdString(), driveOf(inner));
    EXPECT_EQ(changes, 0);
}

TEST_F(DirectoryListBoxTest, AClickOrTheArrowKeysOnlyMoveTheHighlight) {
    folder.makeFolder("a");
    folder.makeFolder("b");
    Start();
    const int current = list->ItemIndex();
    testing_support::clickRow(*list, Row("a"));
    EXPECT_EQ(list->ItemIndex(), Row("a"));
    QTest::keyClick(list.get(), Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), Row("b"));
    // The sub-folders follow the current folder's row directly, so two steps up from "b" pass "a"
    // and end on the current folder.
    QTest::keyClick(list.get(), Qt::Key_Up);
    QTest::keyClick(list.get(), Qt::Key_Up);
    EXPECT_EQ(list->ItemIndex(), current);
    // The parent's row is highlighted now, but not opened: the checks below still find the old
    // folder.
    QTest::keyClick(list.get(), Qt::Key_Up);
    EXPECT_EQ(list->ItemIndex(), current - 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list->Directory(), folder.path());
    EXPECT_EQ(currentDirectory(), folder.path());
}

TEST_F(DirectoryListBoxTest, ADoubleClickOpensASubFolderAndTheCurrentFolderIsHighlightedAgain) {
    // Made in descending order, so that the ascending list expected below cannot come from the
    // order of creation.
    folder.makeFolder("clips/2024");
    folder.makeFolder("clips/2023");
    folder.makeFolder("other");
    Start();
    DoubleClick(Row("clips"));
    EXPECT_EQ(changes, 1);
    ExpectOn(folder.at("clips"));
    EXPECT_EQ(entriesOf(*list->Items()),
              concatenated(pathEntries(folder.at("clips")), {"2023", "2024"}));
}

TEST_F(DirectoryListBoxTest, EnterOpensTheHighlightedEntryUpOrDown) {
    folder.makeFolder("clips/2024");
    std::filesystem::current_path(folder.at("clips"));
    Start();
    // From the current folder's row, one step down is its first sub-folder.
    QTest::keyClick(list.get(), Qt::Key_Down);
    ASSERT_EQ(list->ItemIndex(), Row("2024"));
    QTest::keyClick(list.get(), Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    ExpectOn(folder.at("clips/2024"));

    // Two levels up, to the folder the test started in.
    QTest::keyClick(list.get(), Qt::Key_Up);
    QTest::keyClick(list.get(), Qt::Key_Up);
    QTest::keyClick(list.get(), Qt::Key_Enter);
    EXPECT_EQ(changes, 2);
    ExpectOn(folder.path());
    EXPECT_EQ(entriesOf(*list->Items()), concatenated(pathEntries(folder.path()), {"clips"}));
}

TEST_F(DirectoryListBoxTest, OpeningTheCurrentFoldersOwnEntryDoesNothing) {
    folder.makeFolder("sub");
    Start();
    const int current = list->ItemIndex();
    folder.makeFolder("added-later");
    // Tries all three ways of opening an entry on the same row.
    DoubleClick(current);
    QTest::keyClick(list.get(), Qt::Key_Return);
    list->OpenEntry(current);
    EXPECT_EQ(changes, 0);
    // Not read again either: the folder made meanwhile is not listed.
    EXPECT_EQ(Row("added-later"), -1);
    ExpectOn(folder.path());
}

// The reading is the change's own: once its notification is over, or for another folder, the
// file list reads the folder as it is then.
TEST_F(DirectoryListBoxTest, TheFreshReadingIsOfferedOnlyWhileItsChangeIsRaised) {
    folder.makeFolder("clips");
    folder.makeFolder("other");
    folder.writeFile("other/o.mpg", "");
    Start();
    EXPECT_EQ(list->FreshReading(), nullptr);
    toolkit::FolderReading* offered = nullptr;
    // Replaces the handler set before, so changes is not counted from here on. The pointer has to
    // be fetched inside the handler, as FreshReading() gives null again once OpenEntry returns.
    list->OnChange = [&](toolkit::TObject*) { offered = list->FreshReading(); };
    list->OpenEntry(Row("clips"));
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->folder, folder.at("clips"));
    EXPECT_EQ(list->FreshReading(), nullptr);

    toolkit::TFileListBox files(nullptr);
    files.CreateWnd();
    files.SetMask("*.mpg");
    folder.writeFile("clips/late.mpg", "");
    // Claims that the folder has no files although late.mpg is in it: an empty list then proves
    // that the reading was taken, a filled one that the disk was read.
    toolkit::FolderReading empty{folder.at("clips"), {}};
    files.SetDirectory(folder.at("other"), &empty);  // of another folder: not taken
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"o.mpg"}));
    files.SetDirectory(folder.at("clips"), &empty);
    EXPECT_EQ(entriesOf(*files.Items()), Names{});
    // Setting the folder the list already has would do nothing, so it goes elsewhere first and
    // then comes back to read "clips" from the disk.
    files.SetDirectory(folder.at("other"));
    files.SetDirectory(folder.at("clips"));
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"late.mpg"}));
}

}  // namespace
