// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/CurrentDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "os/LastError.h"
#include "os/posix/Syscalls.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::TemporaryFolder;

// Replaces chdir with one that fails with EACCES and checks that SetCurrentDirectoryA returns
// false and GetLastError passes that reason on; the folder exists, so only the replacement can
// fail.
TEST(CurrentDirectory, ReportsTheReasonItsSystemCallGives) {
    TemporaryFolder folder;
    ScopedSyscalls restore;
    SyscallsInForce().chdir = [](const char*) {
        errno = EACCES;
        return -1;
    };
    EXPECT_FALSE(SetCurrentDirectoryA(folder.path()));
    EXPECT_EQ(GetLastError(), EACCES);
}
