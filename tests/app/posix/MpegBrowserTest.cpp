// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's browser on any POSIX system: folders refused through the system-call seam or by
// permissions, links, names of any bytes, and a folder removed while it is shown.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include "os/posix/Syscalls.h"

#include "support/Folders.h"
#include "support/app/Browsing.h"
#include "support/app/posix/RefusedBrowsingFolder.h"
#include "support/posix/WithoutRootRights.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/WidgetTesting.h"

using testing_support::entriesOf;
using testing_support::errorBoxFor;
using testing_support::ModalBoxSeen;

namespace {

using Names = std::vector<std::string>;

// The tests drive the window's lists and buttons over a real temporary tree, then compare the
// error box, the folder shown and the files listed. The folder shown is also the process's current
// directory, which is why the cases below can name "2024" without its parent. Each case of the
// table pairs a step that spoils a folder with the action that runs into it and the words
// expected. The later tests cover permissions, the loss of the current folder, and unusual names
// and links.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowsingFailure,
    ::testing::Values(
        BrowsingFailureCase{"FolderAccessDenied",
                            [](Browsing& t) { refuse(t, "clips/2024", EACCES); },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "File access denied"},
        BrowsingFailureCase{"FolderReplacedByAFile",
                            [](Browsing& t) {
                                // std::filesystem::remove takes only an empty folder and throws
                                // for a full one, so "2024" has to be empty.
                                std::filesystem::remove("2024");
                                t.temporary().writeFile("clips/2024", "");
                            },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "Invalid filename"},
        BrowsingFailureCase{"FolderReplacedByALinkLoop",
                            [](Browsing&) {
                                std::filesystem::remove("2024");
                                // The link leads to itself, so following it ends in ELOOP. That
                                // error gets the same words as the file in a folder's place above.
                                EXPECT_EQ(::symlink("2024", "2024"), 0);
                            },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "Invalid filename"},
        BrowsingFailureCase{"TooManyOpenFiles",
                            [](Browsing& t) { refuse(t, "clips/2024", EMFILE); },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "Too many open files"},
        BrowsingFailureCase{"RefreshAfterAJoinOfAFolderGone",
                            [](Browsing& t) {
                                // The join needs a destination. The folder "clips" stays on the
                                // disk and is only refused with ENOENT, so the error expected is
                                // that of rereading the list, not of writing the output.
                                t.type("joined");
                                refuse(t, "clips", ENOENT);
                            },
                            [](Browsing&) { QTest::mouseClick(Form1->Button2, Qt::LeftButton); },
                            "File not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder list reads the start folder as the window is built, and the file list takes that
// reading over as its window is created; a change of folder is read once for both too.
TEST_F(Browsing, TheStartFolderAndEachFolderOpenedAreReadOnce) {
    stop();
    int readings = 0;
    os::ScopedSyscalls restore;
    os::SyscallsInForce().openat = [&readings](int at, const char* path, int flags, mode_t mode) {
        if ((flags & O_DIRECTORY) != 0 && std::string_view(path) == ".") {
            ++readings;
        }
        return ::openat(at, path, flags, mode);
    };
    start();
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    EXPECT_NE(rowOf("clips"), -1);
    openFolder("clips");
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_NE(rowOf("2024"), -1);
}

TEST_F(Browsing, AFolderWithoutTheRightToEnterItIsAccessDenied) {
    ASSERT_TRUE(testing_support::WithoutRootRights::works());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    if (const std::string why = testing_support::WithoutRootRights::whyNotIn(folder.path());
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    ASSERT_EQ(::chmod(at("clips").c_str(), 0700), 0);
    ModalBoxSeen seen;
    {
        testing_support::WithoutRootRights user;
        if (::geteuid() != 0) {
            ASSERT_EQ(::chmod(at("clips").c_str(), 0), 0);
        }
        seen = errorBoxFor([&] { openFolder("clips"); });
    }
    EXPECT_TRUE(isErrorBox(seen, "File access denied"));
    expectShown(folder.path(), After::Failure);
    EXPECT_EQ(Form1->DirectoryListBox1->ItemIndex(), rowOf("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg"}));
}

// The current folder goes away under the window: what is shown stays, the error says why,
// and a folder that is still there can be opened. Windows refuses to remove a folder that is a
// process's current directory.
TEST_F(Browsing, TheFolderShownRemovedWhileShown) {
    openFolder("clips");
    pickFile("a.mpg");
    // Noted before the removal, to tell later whether the current directory has moved.
    struct stat shown{};
    ASSERT_EQ(::stat(".", &shown), 0);
    std::filesystem::remove_all(at("clips"));
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] { openFolder("2024"); }), "File not found"));
    // The refresh a join ends with.
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] {
                               // Raised as an event of the form, so that the failure ends in an
                               // error box as it would for a user.
                               toolkit::RaiseEvent(
                                   [](toolkit::TObject*) { Form1->FileListBox1->RereadFolder(); },
                                   Form1);
                           }),
                           "File not found"));
    struct stat current{};
    // A removed directory lives on while it is a process's current one, so "." still has the same
    // inode number. Another number would mean that a failed step had led elsewhere.
    ASSERT_EQ(::stat(".", &current), 0);
    EXPECT_EQ(current.st_ino, shown.st_ino);
    EXPECT_EQ(Form1->DirectoryListBox1->Directory(), at("clips"));
    EXPECT_EQ(Form1->FileListBox1->Directory(), at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    openUp();
    expectShown(folder.path());
    // The row is gone, so going up has read the parent folder anew.
    EXPECT_EQ(rowOf("clips"), -1);
}

// Names of any bytes, and links, from the folder list to the joined file.
TEST_F(Browsing, OddNamesAndLinksBrowseAndJoin) {
    // Names that look like options, bytes that are not valid UTF-8, and a line break.
    const Names odd{"-rf", "caf\xe9 \xff", "two\nlines", "--help"};
    for (const std::string& name : odd) {
        folder.makeFolder("odd/" + name);
        folder.writeFile("odd/" + name + "/" + name + ".mpg", name + ";");
    }
    // Two links lead to folders, "nowhere" does not exist, and "a" and "b" lead to each other. The
    // last three must not be listed.
    ASSERT_EQ(::symlink("-rf", "odd/link"), 0);
    ASSERT_EQ(::symlink("..", "odd/-rf/up"), 0);
    ASSERT_EQ(::symlink("nowhere", "odd/dangling"), 0);
    ASSERT_EQ(::symlink("a", "odd/b"), 0);
    ASSERT_EQ(::symlink("b", "odd/a"), 0);
    stop();
    start();
    openFolder("odd");
    const Names entries = entriesOf(*Form1->DirectoryListBox1->Items());
    // The rows up to the selected one are the path to the open folder; those after it are its
    // subfolders.
    const Names after(entries.begin() + Form1->DirectoryListBox1->ItemIndex() + 1, entries.end());
    // The order is by bytes: "--help" comes before "-rf" because '-' is less than 'r'.
    EXPECT_EQ(after, (Names{"--help", "-rf", "caf\xe9 \xff", "link", "two\nlines"}));
    // Typed once for all four joins; each writes "-out.mpg" into the folder then shown.
    typeDestination("-out");
    for (const std::string& name : odd) {
        SCOPED_TRACE(name);
        openFolder(name);
        expectShown(at("odd/" + name));
        addFile(name + ".mpg");
        EXPECT_TRUE(join().shown);
        EXPECT_EQ(folder.readFile("odd/" + name + "/-out.mpg"), name + ";");
        Names listed = files();
        // Both sides are sorted because the place of "-out.mpg" depends on the other name: after
        // "--help.mpg", but before "two\nlines.mpg".
        std::sort(listed.begin(), listed.end());
        Names expected{"-out.mpg", name + ".mpg"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
        // The entry is taken out again, or the next output would hold more than its own folder's
        // text.
        selectJoinEntry(0);
        click(Form1->Button4);
        openUp();
    }
    // A link opens the folder it leads to, a link to a parent folder goes up.
    openFolder("link");
    // The path shown is that of the link's target, not "odd/link".
    expectShown(at("odd/-rf"));
    openFolder("up");
    expectShown(at("odd"));
}

}  // namespace
