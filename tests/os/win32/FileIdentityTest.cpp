// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileIdentity.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

TEST(FileIdentity, HoldsThroughTheLongPathPrefixAndNeverForADevice) {
    testing_support::TemporaryFolder folder;
    folder.writeFile("Clip.mpg", "same");
    const std::string full = folder.at("Clip.mpg");
    EXPECT_TRUE(os::IsSameFile(full, "\\\\?\\" + full));
    EXPECT_FALSE(os::IsSameFile(full, "NUL"));
    EXPECT_FALSE(os::IsSameFile("NUL", "NUL")) << "a device is no file";
}
