// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileIdentity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/SameFile.h"
#include "support/TemporaryFolder.h"

// Checks that a symbolic link counts as the same file as its target, while a second file with
// equal contents does not, so matching bytes alone never make two names one file.
TEST(FileIdentity, ALinkLeadsToTheFileItNames) {
    testing_support::TemporaryFolder folder;
    folder.writeFile("a.mpg", "a");
    folder.writeFile("b.mpg", "a");
    ASSERT_EQ(::symlink("a.mpg", "soft.mpg"), 0);
    EXPECT_TRUE(testing_support::sameFile("soft.mpg", "a.mpg"));
    EXPECT_FALSE(testing_support::sameFile("soft.mpg", "b.mpg"));
}
