#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "os/CurrentDirectory.h"
#include "os/EnterFolder.h"
#include "os/LastError.h"
#include "os/posix/Syscalls.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"
#include "support/posix/NestedFolders.h"

using testing_support::TemporaryFolder;

namespace {

/// Folders nested in the current directory until their path is longer than any single call
/// takes; returns the path from the current directory, which stays where it was.
std::string MakeDeepFolders() {
    const std::string start = testing_support::currentDirectory();
    const std::string relative =
        testing_support::makeNestedFolders(std::string(200, 'd'), 25);  // about 5000 characters
    std::filesystem::current_path(start);
    return relative;
}

TEST(EnterFolder, EntersFoldersDeeperThanOneCallTakes) {
    TemporaryFolder folder;
    const std::string relative = MakeDeepFolders();
    const std::string absolute = folder.path() + "/" + relative;
    ASSERT_GE(absolute.size(), static_cast<std::size_t>(PATH_MAX));
    ASSERT_EQ(::chdir("/"), 0);
    ASSERT_TRUE(os::EnterFolder(absolute));
    EXPECT_EQ(os::GetCurrentDirectoryA(), absolute);

    ASSERT_TRUE(os::EnterFolder(folder.path()));
    ASSERT_TRUE(os::EnterFolder(relative));
    EXPECT_EQ(os::GetCurrentDirectoryA(), absolute);
}

TEST(EnterFolder, AFailureHalfWayLeavesTheCurrentDirectoryWhereItWas) {
    TemporaryFolder folder;
    const std::string deep = folder.path() + "/" + MakeDeepFolders();
    folder.makeFolder("start");
    ASSERT_TRUE(os::EnterFolder(folder.path() + "/start"));
    for (const std::string& path : {deep + "/missing/more", deep + "/" + std::string(300, 'x')}) {
        EXPECT_FALSE(os::EnterFolder(path));
        EXPECT_TRUE(os::GetLastError() == ENOENT || os::GetLastError() == ENAMETOOLONG)
            << os::GetLastError();
        EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path() + "/start");
    }
}

TEST(EnterFolder, GoesThroughTheSystemCallsInForce) {
    TemporaryFolder folder;
    const std::string deep = folder.path() + "/" + MakeDeepFolders();
    folder.makeFolder("start");
    ASSERT_TRUE(os::EnterFolder(folder.path() + "/start"));
    os::ScopedSyscalls restore;
    static int calls;
    calls = 0;
    // The first run of folders is entered, the second refused.
    os::SyscallsInForce().chdir = [](const char* path) {
        if (++calls == 3) {
            errno = EACCES;
            return -1;
        }
        return ::chdir(path);
    };
    EXPECT_FALSE(os::EnterFolder(deep));
    EXPECT_EQ(os::GetLastError(), EACCES);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path() + "/start");

    os::SyscallsInForce().chdir = [](const char*) {
        errno = EIO;
        return -1;
    };
    EXPECT_FALSE(os::EnterFolder(folder.path()));
    EXPECT_EQ(os::GetLastError(), EIO);
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path() + "/start");
}

}  // namespace
