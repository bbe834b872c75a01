// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/CurrentDirectory.h"

#include <gtest/gtest.h>

#include "os/EnterFolder.h"
#include "os/LastError.h"
#include "support/DeepFolders.h"
#include "support/Folders.h"
#include "support/SystemReasons.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::codeFor;
using testing_support::SystemFailure;
using testing_support::TemporaryFolder;

// The relative names here resolve against the process's one current directory, so the first check
// makes sure that the temporary folder is already the current one.
TEST(CurrentDirectory, FollowsChangesAndReportsTheSystemsReasonForFailures) {
    TemporaryFolder folder;
    folder.makeFolder("sub");
    folder.writeFile("file.mpg", "");
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path());
    EXPECT_TRUE(SetCurrentDirectoryA("sub"));
    EXPECT_EQ(GetCurrentDirectoryA(), folder.at("sub"));
    // The failures below name their paths from the temporary folder and expect it to stay current,
    // so the test goes back up first.
    EXPECT_TRUE(SetCurrentDirectoryA(".."));

    struct Failure {
        std::string path;
        SystemFailure failure;
    };
    // Where only the last part is absent the reason is FileNotFound; where a folder on the way is
    // absent, as in "missing/sub", it is FolderNotFound, and the empty path counts with the
    // latter.
    for (const Failure& f :
         {Failure{"missing", SystemFailure::FileNotFound},
          Failure{testing_support::nativePath("missing/sub"), SystemFailure::FolderNotFound},
          Failure{"file.mpg", SystemFailure::NotAFolder},
          Failure{"", SystemFailure::FolderNotFound}}) {
        SCOPED_TRACE(f.path);
        EXPECT_FALSE(SetCurrentDirectoryA(f.path));
        EXPECT_EQ(GetLastError(), codeFor(f.failure));
        EXPECT_FALSE(EnterFolder(f.path));
        EXPECT_EQ(GetLastError(), codeFor(f.failure));
        EXPECT_EQ(GetCurrentDirectoryA(), folder.path()) << "unchanged by a failure";
    }
}

TEST(CurrentDirectory, ReportsFoldersDeeperThanAnyFixedBuffer) {
    TemporaryFolder folder;
    // The folders are left with the deepest one current, so the query must give the whole path:
    // the temporary folder's and the returned part below it.
    const std::string below = testing_support::makeDeepFolders();
    EXPECT_EQ(GetCurrentDirectoryA(), folder.at(below));
}
