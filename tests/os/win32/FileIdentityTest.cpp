// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileIdentity.h"

#include <gtest/gtest.h>

#include "support/SameFile.h"
#include "support/TemporaryFolder.h"

TEST(FileIdentity, HoldsThroughTheLongPathPrefixAndNeverForADevice) {
    testing_support::TemporaryFolder folder;
    folder.writeFile("Clip.mpg", "same");
    const std::string full = folder.at("Clip.mpg");
    EXPECT_TRUE(testing_support::sameFile(full, "\\\\?\\" + full));
    EXPECT_FALSE(testing_support::sameFile(full, "NUL"));
    EXPECT_FALSE(testing_support::sameFile("NUL", "NUL")) << "a device is no file";
}
