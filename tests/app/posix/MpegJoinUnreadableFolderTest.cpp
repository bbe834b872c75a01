// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join into a folder the user may write in but not read, as a drop folder is: the folder
// cannot be opened to be synced, and that is no failure.
#include <sys/stat.h>

#include "support/Folders.h"
#include "support/app/MainWindow.h"
#include "support/posix/WithoutRootRights.h"

using testing_support::ModalBoxSeen;
using testing_support::WithoutRootRights;

TEST_F(MainWindow, OverAnEarlierFileInAFolderTheUserMayWriteButNotReadTheJoinCompletes) {
    ASSERT_TRUE(WithoutRootRights::works());
    restartWith({{"a.mpg", "A"}, {"b.mpg", "B"}});
    folder.makeFolder("drop");
    folder.writeFile("drop/out.mpg", "earlier");
    ASSERT_EQ(::chmod("drop/out.mpg", 0666), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    if (const std::string why = WithoutRootRights::whyNotIn(folder.path()); !why.empty()) {
        GTEST_SKIP() << why;
    }
    ASSERT_EQ(::chmod("drop", 0333), 0);
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("drop/out");
    ModalBoxSeen seen;
    {
        const WithoutRootRights user;
        seen = join();
    }
    ASSERT_EQ(::chmod("drop", 0755), 0);
    EXPECT_EQ(seen.text, QStringLiteral("Files Merged as drop/out.mpg. View Result?"));
    EXPECT_EQ(folder.readFile("drop/out.mpg"), "AB");
    EXPECT_EQ(testing_support::namesIn(folder.at("drop")), std::vector<std::string>{"out.mpg"});
}
