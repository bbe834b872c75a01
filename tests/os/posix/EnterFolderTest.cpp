// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/EnterFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "os/CurrentDirectory.h"
#include "os/LastError.h"
#include "os/posix/Syscalls.h"
#include "support/DeepFolders.h"
#include "support/TemporaryFolder.h"

using testing_support::TemporaryFolder;

// Windows reports a name longer than the file system takes in other words than Wine does.
TEST(EnterFolder, ANameTooLongBelowDeepFoldersLeavesTheCurrentDirectoryWhereItWas) {
    TemporaryFolder folder;
    const std::string deep = folder.at(testing_support::makeDeepFolders());
    folder.makeFolder("start");
    ASSERT_TRUE(os::EnterFolder(folder.at("start")));
    EXPECT_FALSE(os::EnterFolder(deep + "/" + std::string(300, 'x')));
    EXPECT_EQ(os::GetLastError(), ENAMETOOLONG);
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.at("start"));
}

TEST(EnterFolder, GoesThroughTheSystemCallsInForce) {
    TemporaryFolder folder;
    const std::string deep = folder.at(testing_support::makeDeepFolders());
    std::filesystem::current_path(folder.path());
    folder.makeFolder("start");
    ASSERT_TRUE(os::EnterFolder(folder.at("start")));
    int calls = 0;
    os::ScopedSyscalls restore;
    // The first run of folders is entered, the second refused.
    os::SyscallsInForce().chdir = [&calls](const char* path) {
        if (++calls == 3) {
            errno = EACCES;
            return -1;
        }
        return ::chdir(path);
    };
    EXPECT_FALSE(os::EnterFolder(deep));
    EXPECT_EQ(os::GetLastError(), EACCES);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.at("start"));

    os::SyscallsInForce().chdir = [](const char*) {
        errno = EIO;
        return -1;
    };
    EXPECT_FALSE(os::EnterFolder(folder.path()));
    EXPECT_EQ(os::GetLastError(), EIO);
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.at("start"));
}
