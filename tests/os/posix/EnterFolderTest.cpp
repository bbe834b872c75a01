// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/EnterFolder.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "os/CurrentDirectory.h"
#include "os/LastError.h"
#include "os/posix/Syscalls.h"
#include "support/DeepFolders.h"
#include "support/TemporaryFolder.h"
#include "support/posix/NestedFolders.h"

using testing_support::TemporaryFolder;

// Windows reports a name longer than the file system takes in other words than Wine does.
TEST(EnterFolder, ANameTooLongBelowDeepFoldersLeavesTheCurrentDirectoryWhereItWas) {
    TemporaryFolder folder;
    const std::string deep = folder.at(testing_support::makeDeepFolders());
    folder.makeFolder("start");
    ASSERT_TRUE(os::EnterFolder(folder.at("start")));
    // 300 characters exceed the 255 bytes common file systems allow in a name, so only the last
    // component fails, after the deep folders above it.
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
    // Declared before restore, so it outlives the replacement that refers to it. Entering "start"
    // came earlier and is not counted.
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
    // Still 3 after the refusal: the way back to "start" makes no further call through the
    // replaced chdir.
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

namespace {

struct LimitCase {
    const char* name;
    long length;    // of the path entered
    bool absolute;  // from the root, else from the current directory
    bool oneCall;   // short enough to be entered by one call of the system
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class EnterFolderAtTheLimit : public ::testing::TestWithParam<LimitCase> {};

// A path shorter than PATH_MAX is entered by one call; one of PATH_MAX bytes or more, which the
// system refuses in one call, a run of folders at a time. Either way the folder is entered and
// reported by its path.
TEST_P(EnterFolderAtTheLimit, EntersTheFolderByOneCallOnlyBelowTheLimit) {
    const LimitCase& c = GetParam();
    TemporaryFolder folder;
    const std::size_t prefix = c.absolute ? folder.path().size() + 1 : 0;
    const std::string relative =
        testing_support::makeNestedFoldersOfLength(static_cast<std::size_t>(c.length) - prefix);
    const std::string path = c.absolute ? folder.at(relative) : relative;
    ASSERT_EQ(path.size(), static_cast<std::size_t>(c.length));
    std::filesystem::current_path(folder.path());
    int calls = 0;
    {
        os::ScopedSyscalls restore;
        os::SyscallsInForce().chdir = [&calls](const char* entered) {
            ++calls;
            return ::chdir(entered);
        };
        ASSERT_TRUE(os::EnterFolder(path)) << os::GetLastError();
    }
    EXPECT_EQ(calls == 1, c.oneCall) << calls << " calls";
    EXPECT_EQ(os::GetCurrentDirectoryA(), folder.at(relative));
    std::filesystem::current_path(folder.path());
}

INSTANTIATE_TEST_SUITE_P(Lengths, EnterFolderAtTheLimit,
                         ::testing::Values(LimitCase{"AbsoluteBelow", PATH_MAX - 1, true, true},
                                           LimitCase{"AbsoluteAt", PATH_MAX, true, false},
                                           LimitCase{"AbsoluteAbove", PATH_MAX + 1, true, false},
                                           LimitCase{"RelativeBelow", PATH_MAX - 1, false, true},
                                           LimitCase{"RelativeAt", PATH_MAX, false, false},
                                           LimitCase{"RelativeAbove", PATH_MAX + 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
