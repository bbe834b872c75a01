// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/Drives.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "os/LastError.h"
#include "support/Drives.h"
#include "support/SystemReasons.h"
#include "support/TemporaryFolder.h"

using os::Drive;
using testing_support::TemporaryFolder;

TEST(Drives, TheSystemsOwnDrivesIncludeTheOneThatHoldsTheTemporaryFolder) {
    TemporaryFolder folder;
    const std::string root = os::DriveOf(folder.path());
    // Must come first: every path starts with an empty string, so an empty root would pass the
    // next check unnoticed.
    ASSERT_FALSE(root.empty());
    EXPECT_TRUE(folder.path().starts_with(root)) << root;
    const std::vector<Drive> drives = os::ListDrives();
    ASSERT_FALSE(drives.empty());
    // Comparing neighbours with a strict "less than" checks two things at once: a pair out of
    // order fails, and so does a root listed twice, as equal roots are not less than each other.
    for (std::size_t i = 1; i < drives.size(); ++i) {
        EXPECT_LT(drives[i - 1].root, drives[i].root) << "in order, each once";
    }
    EXPECT_NE(std::find_if(drives.begin(), drives.end(),
                           [&](const Drive& drive) { return drive.root == root; }),
              drives.end());
    EXPECT_TRUE(os::IsDriveReady(root));
}

TEST(Drives, ADriveThatIsNotThereIsNotReady) {
    TemporaryFolder folder;
    const std::string root = testing_support::rootWithoutADrive(folder);
    EXPECT_FALSE(os::IsDriveReady(root)) << root;
    // The reason is read right after the refused call, before another call can replace it.
    EXPECT_EQ(os::GetLastError(),
              testing_support::codeFor(testing_support::SystemFailure::NotReady));
}
