#include <gtest/gtest.h>

#include "OsLayer.h"
#include "TestFolder.h"

using win32_testing::TestFolder;

TEST(CurrentDirectory, FollowsChangesAndReportsTheSystemsReasonForFailures) {
    TestFolder folder;
    folder.MakeFolder(L"sub");
    folder.WriteFile(L"file.mpg", "");
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path());
    EXPECT_TRUE(os::SetCurrentDirectoryA("sub"));
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path() + "\\sub");
    EXPECT_TRUE(os::SetCurrentDirectoryA(".."));

    struct Failure {
        std::string path;
        DWORD error;  // as the browser reports it: 2 "File not found", 3 "Invalid filename"
    };
    for (const Failure& f :
         {Failure{"missing", ERROR_FILE_NOT_FOUND}, Failure{"missing\\sub", ERROR_PATH_NOT_FOUND},
          Failure{"file.mpg", ERROR_DIRECTORY}, Failure{"", ERROR_PATH_NOT_FOUND}}) {
        SCOPED_TRACE(f.path);
        EXPECT_FALSE(os::SetCurrentDirectoryA(f.path));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(f.error));
        EXPECT_FALSE(os::EnterFolder(f.path));
        EXPECT_EQ(os::GetLastError(), static_cast<int>(f.error));
        EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path()) << "unchanged by a failure";
    }
}

TEST(CurrentDirectory, ADriveRootIsReportedWithItsSeparator) {
    TestFolder folder;
    const std::string root = folder.path().substr(0, 3);
    ASSERT_TRUE(os::SetCurrentDirectoryA(root));
    EXPECT_EQ(os::GetCurrentDirectoryA(), root);
    EXPECT_EQ(root.substr(1), ":\\");
}
