// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drive selector on any POSIX system: volumes named by their mount points.
#include <gtest/gtest.h>

#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TDriveComboBox.h"

using testing_support::drivesListed;
using toolkit::TDriveComboBox;

namespace {

// Drives are named by their mount points, which are absolute paths.
TEST(DriveComboBox, EveryEntryBeginsWithAnAbsoluteMountPoint) {
    TDriveComboBox drives(nullptr);
    ASSERT_GE(drives.count(), 1);
    const std::vector<std::string> listed = drivesListed(drives);
    for (int i = 0; i < drives.count(); ++i) {
        EXPECT_EQ(listed[i].substr(0, 1), "/");
        EXPECT_EQ(drives.itemText(i).left(1), QStringLiteral("/"));
    }
}

}  // namespace
