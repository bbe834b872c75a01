// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TDriveComboBox.h"

#include <gtest/gtest.h>

#include "os/Drives.h"
#include "support/Drives.h"
#include "support/QtText.h"
#include "support/TemporaryFolder.h"
#include "support/toolkit/WidgetTesting.h"

using testing_support::drivesListed;
using testing_support::lowerCaseText;
using testing_support::TemporaryFolder;
using toolkit::TDriveComboBox;

namespace {

// Checks that the combo box lists the roots that os::ListDrives gives, in the same order and in
// lower case, and starts on the volume of the current directory. The folder is made before the
// combo box, so that it is in place when the starting drive is chosen.
TEST(DriveComboBox, ListsThisMachinesVolumesAndShowsTheOneOfTheCurrentDirectory) {
    TemporaryFolder folder;
    TDriveComboBox drives(nullptr);
    EXPECT_FALSE(drives.isEditable());
    const std::vector<os::Drive> expected = os::ListDrives();
    std::vector<std::string> roots;
    for (const os::Drive& drive : expected) {
        roots.push_back(drive.root);
    }
    // Must stop the test on a difference, as the loop below uses the combo box's rows as indexes
    // into expected and roots.
    ASSERT_EQ(drivesListed(drives), roots);
    ASSERT_GE(drives.count(), 1);
    // Kept if no root equals the drive, and then printed with the failure.
    std::string shownAs = "(not listed)";
    const std::string drive = testing_support::driveOf(folder.path());
    for (int i = 0; i < drives.count(); ++i) {
        EXPECT_EQ(drives.itemText(i), drives.itemText(i).toLower());
        EXPECT_TRUE(drives.itemText(i).startsWith(lowerCaseText(expected[i].shownAs))) << roots[i];
        if (roots[i] == drive) {
            shownAs = expected[i].shownAs;
        }
    }
    EXPECT_EQ(drives.Drive(), drive);
    EXPECT_TRUE(drives.currentText().startsWith(lowerCaseText(shownAs))) << shownAs;
}

}  // namespace
