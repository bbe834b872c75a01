#include "os/CurrentDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "os/LastError.h"
#include "os/posix/Syscalls.h"
#include "support/TemporaryFolder.h"
#include "support/posix/NestedFolders.h"

using namespace os;
using testing_support::TemporaryFolder;

TEST(CurrentDirectory, FollowsChangesAndReportsFailures) {
    TemporaryFolder folder;
    folder.makeFolder("sub");
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path());
    EXPECT_TRUE(SetCurrentDirectoryA("sub"));
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path() + "/sub");
    EXPECT_FALSE(SetCurrentDirectoryA("missing"));
    EXPECT_EQ(GetLastError(), ENOENT);
    EXPECT_FALSE(SetCurrentDirectoryA(""));
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path() + "/sub");

    ScopedSyscalls restore;
    SyscallsInForce().chdir = [](const char*) {
        errno = EACCES;
        return -1;
    };
    EXPECT_FALSE(SetCurrentDirectoryA(folder.path()));
    EXPECT_EQ(GetLastError(), EACCES);
}

TEST(CurrentDirectory, ReportsFoldersDeeperThanAnyFixedBuffer) {
    TemporaryFolder folder;
    const std::string below =
        testing_support::makeNestedFolders(std::string(200, 'd'), 30);  // about 6000 characters
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path() + "/" + below);
}
