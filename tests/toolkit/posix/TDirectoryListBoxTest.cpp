// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder list on any POSIX system: links, names of any bytes, paths longer than one system
// call takes, folders refused through the system-call seam or by permissions, and a folder
// removed while it is current.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <cerrno>
#include <filesystem>

#include "support/Drives.h"
#include "support/Folders.h"
#include "support/posix/NestedFolders.h"
#include "support/posix/RefusedFolder.h"
#include "support/posix/WithoutRootRights.h"
#include "support/toolkit/DirectoryListBoxTest.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/WidgetTesting.h"
#include "support/toolkit/posix/DirectoryListBoxFailureTest.h"
#include "toolkit/Exception.h"
#include "toolkit/TApplication.h"
#include "toolkit/TFileListBox.h"

using testing_support::concatenated;
using testing_support::currentDirectory;
using testing_support::entriesOf;
using testing_support::messageRaisedBy;
using testing_support::pathEntries;
using testing_support::RefusedFolder;
using testing_support::WithoutRootRights;
using toolkit::EInOutError;

namespace {

// The list is expected to hold the path entries down to the current folder, followed by the
// folders inside it. Here "c" and "link" follow the entries of ".../inner".
TEST_F(DirectoryListBoxTest, ListsFoldersAndLinksToThemButNotDotFoldersNorAnythingElse) {
    folder.makeFolder("inner");
    std::filesystem::current_path(folder.path() + "/inner");
    for (const char* name : {"c", ".hidden"}) {
        folder.makeFolder(std::string("inner/") + name);
    }
    folder.writeFile("inner/file", "");
    // A link's relative target is resolved from the folder holding the link, so "c" means
    // "inner/c" here. Of the five links, this is the only one that leads to a folder.
    ASSERT_EQ(::symlink("c", "link"), 0);
    ASSERT_EQ(::symlink("file", "file-link"), 0);
    ASSERT_EQ(::symlink("missing", "dangling"), 0);
    // Each of these two links leads to the other, so following either ends in an error and never
    // reaches a folder.
    ASSERT_EQ(::symlink("loop-b", "loop-a"), 0);
    ASSERT_EQ(::symlink("loop-a", "loop-b"), 0);
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    Start();
    EXPECT_EQ(entriesOf(*list->Items()),
              concatenated(pathEntries(folder.path() + "/inner"), {"c", "link"}));
}

TEST_F(DirectoryListBoxTest, ALinkToAFolderOpensTheFolderItLeadsTo) {
    folder.makeFolder("real/inside");
    ASSERT_EQ(::symlink("real", "shortcut"), 0);
    ASSERT_EQ(::symlink(".", "itself"), 0);
    Start();
    DoubleClick(Row("shortcut"));
    // The folder arrived at is named by its real path, not by the link that was opened.
    ExpectOn(folder.path() + "/real");
    EXPECT_EQ(entriesOf(*list->Items()),
              concatenated(pathEntries(folder.path() + "/real"), {"inside"}));
    // The row of "real" is now the current folder's own, so the row above it is its parent, the
    // folder holding both links.
    list->OpenEntry(Row("real") - 1);
    DoubleClick(Row("itself"));
    ExpectOn(folder.path());
    // Three openings were made: "shortcut", the parent, and "itself". The last counts as a change
    // although it leads back to the same folder.
    EXPECT_EQ(changes, 3);
}

TEST_F(DirectoryListBoxTest, NamesOfAnyBytesAreListedAndOpened) {
    // A lone \xe9 and the pair \xff\xfe are not valid UTF-8, so a name that went through a text
    // conversion and back could come out different and no longer open.
    const Names odd{"-rf", "caf\xe9", "line\nbreak", "\xff\xfe", " lead and trail "};
    for (const std::string& name : odd) {
        folder.makeFolder(name);
        // The inner folder repeats the outer name, so once the outer one is open the same name
        // stands in two rows: the current folder's and its child's.
        folder.makeFolder(name + "/" + name);
    }
    Start();
    for (const std::string& name : odd) {
        SCOPED_TRACE(name);
        ASSERT_GE(Row(name), 0);
        list->OpenEntry(Row(name));
        ExpectOn(folder.path() + "/" + name);
        EXPECT_EQ(entriesOf(*list->Items()),
                  concatenated(pathEntries(folder.path() + "/" + name), {name}));
        // The parent is found from the selected row, the current folder's, because looking up the
        // name would be ambiguous here.
        list->OpenEntry(list->ItemIndex() - 1);
        ExpectOn(folder.path());
    }
    // A newline shows as its picture, so that every entry stays one line.
    EXPECT_EQ(list->item(Row("line\nbreak"))->text(), QStringLiteral("line\u240Abreak"));
}

TEST_F(DirectoryListBoxTest, FoldersDeeperThanAnyPathTheSystemTakesAtOnce) {
    // Each name stays under the usual limit of 255 bytes, while 25 of them with their separators
    // make 25 * 200 + 24 = 5024 characters, beyond the 4096 that Linux takes in one path.
    const std::string level(200, 'd');
    // About 5000 characters, made from inside.
    const std::string deep = folder.path() + "/" + testing_support::makeNestedFolders(level, 25);
    // A relative name is needed, since the absolute path would be refused as too long. This relies
    // on the current directory being the deepest folder.
    ASSERT_EQ(::mkdir("bottom", 0755), 0);
    Start();
    ExpectOn(deep);
    list->OpenEntry(Row("bottom"));
    ExpectOn(deep + "/bottom");
    // From "bottom", one row up is the deepest "d" folder and two rows up is that folder's parent,
    // whose path is still too long for one call.
    list->OpenEntry(list->ItemIndex() - 2);
    ExpectOn(deep.substr(0, deep.rfind('/')));
    EXPECT_EQ(entriesOf(*list->Items()),
              concatenated(pathEntries(deep.substr(0, deep.rfind('/'))), {level}));
}

// Between the folder list's reading and the file list's, a link in the folder comes to lead to
// a file instead of a folder, which leaves the folder itself untouched: the file list shows
// what the one reading found.
TEST_F(DirectoryListBoxTest, AChangeOfFolderIsReadOnceForBothLists) {
    folder.makeFolder("clips");
    // This folder bears a name that fits the mask, so only its kind can keep the link to it out of
    // the file list.
    folder.makeFolder("targets/x.mpg");
    ASSERT_EQ(::symlink("../targets/x.mpg", "clips/link.mpg"), 0);
    folder.writeFile("clips/plain.mpg", "");
    Start();
    toolkit::TFileListBox files(nullptr);
    files.CreateWnd();
    files.SetMask("*.mpg");
    // The handler runs once the folder list has done its reading, which makes it the place to swap
    // the link's target before the file list is filled.
    list->OnChange = [&](toolkit::TObject*) {
        std::filesystem::remove(folder.path() + "/targets/x.mpg");
        folder.writeFile("targets/x.mpg", "");
        // A new reading at this point would find that link.mpg leads to a file, and would list it.
        files.SetDirectory(list->Directory(), list->FreshReading());
    };
    list->OpenEntry(Row("clips"));
    EXPECT_EQ(entriesOf(*list->Items()),
              concatenated(pathEntries(folder.path() + "/clips"), {"link.mpg"}));
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"plain.mpg"}));
    // Rereading goes back to the disk, so the link now counts as a file.
    files.RereadFolder();
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"link.mpg", "plain.mpg"}));
}

// The error reaches the application's error box, and the list stays exactly as it was.
TEST_P(DirectoryListBoxFailureTest, AFolderThatCannotBeEnteredChangesNothing) {
    folder.makeFolder("locked");
    folder.makeFolder("open");
    Start();
    const Names before = entriesOf(*list->Items());
    {
        // The refusal lasts as long as this object, so the block's end lifts it before "open" is
        // tried.
        RefusedFolder refused(folder.path() + "/locked", GetParam().error);
        EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list->OpenEntry(Row("locked")); }),
                  GetParam().message);
        ExpectOn(folder.path());
        EXPECT_EQ(entriesOf(*list->Items()), before);

        // Opened by the user, the error is shown in the box and the program goes on.
        testing_support::clickRow(*list, Row("locked"));
        EXPECT_TRUE(testing_support::isErrorBox(
            testing_support::errorBoxFor([&] { QTest::keyClick(list.get(), Qt::Key_Return); }),
            toolkit::ErrorBoxText(GetParam().message)));
        // Neither the direct call nor the key press may have counted as a change.
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(list->Directory(), folder.path());
        EXPECT_EQ(currentDirectory(), folder.path());
    }
    list->OpenEntry(Row("open"));
    ExpectOn(folder.path() + "/open");
}

// Several system errors share one message, as EACCES and EPERM do. The names become part of the
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Errors, DirectoryListBoxFailureTest,
    ::testing::Values(OpenFailure{"AccessDenied", EACCES, "File access denied"},
                      OpenFailure{"NotPermitted", EPERM, "File access denied"},
                      OpenFailure{"Removed", ENOENT, "File not found"},
                      OpenFailure{"NoLongerAFolder", ENOTDIR, "Invalid filename"},
                      OpenFailure{"LinkLoop", ELOOP, "Invalid filename"},
                      OpenFailure{"TooManyOpenFiles", EMFILE, "Too many open files"},
                      OpenFailure{"NotReady", EIO, "I/O error 21"},
                      OpenFailure{"StaleNetworkFolder", ESTALE, "I/O error 21"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rights are given up for the opening alone: the drive the case expects comes from the mount
// table, which the ordinary user may be unable to read.
TEST_F(DirectoryListBoxTest, AFolderWithoutTheRightToEnterItIsRefused) {
    ASSERT_TRUE(WithoutRootRights::works());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    if (const std::string why = WithoutRootRights::whyNotIn(folder.path()); !why.empty()) {
        GTEST_SKIP() << why;
    }
    folder.makeFolder("locked");
    ASSERT_EQ(::chmod("locked", 0700), 0);
    Start();
    std::string message;
    {
        WithoutRootRights user;
        if (::geteuid() != 0) {
            ASSERT_EQ(::chmod("locked", 0), 0);
        }
        message = messageRaisedBy<EInOutError>([&] { list->OpenEntry(Row("locked")); });
    }
    EXPECT_EQ(message, "File access denied");
    ExpectOn(folder.path());
    EXPECT_EQ(changes, 0);
}

// Windows refuses to remove a folder that is a process's current directory.
TEST_F(DirectoryListBoxTest, TheCurrentFolderRemovedWhileShown) {
    folder.makeFolder("shown/sub");
    std::filesystem::current_path(folder.path() + "/shown");
    Start();
    // The row is looked up while the folder exists, and the list keeps it after the removal.
    const int subRow = Row("sub");
    std::filesystem::remove_all(folder.path() + "/shown");
    EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list->OpenEntry(subRow); }), "File not found");
    // The list's own record is checked alone, as the system has no path to give for a current
    // directory that was removed.
    EXPECT_EQ(list->Directory(), folder.path() + "/shown");
    EXPECT_EQ(changes, 0);
    // Its parent is still there to go to.
    list->OpenEntry(list->ItemIndex() - 1);
    ExpectOn(folder.path());
    // "shown" was the only folder here, so nothing follows the path entries.
    EXPECT_EQ(entriesOf(*list->Items()), pathEntries(folder.path()));
}

}  // namespace
