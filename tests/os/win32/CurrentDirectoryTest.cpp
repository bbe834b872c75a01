// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/CurrentDirectory.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

// Takes the first three characters of the temporary folder's path, such as C:\, as the current
// directory and expects them back unchanged, trailing backslash included.
TEST(CurrentDirectory, ADriveRootIsReportedWithItsSeparator) {
    testing_support::TemporaryFolder folder;
    const std::string root = folder.path().substr(0, 3);
    ASSERT_TRUE(os::SetCurrentDirectoryA(root));
    EXPECT_EQ(os::GetCurrentDirectoryA(), root);
    EXPECT_EQ(root.substr(1), ":\\");
}
