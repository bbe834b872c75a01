// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drive selector on Linux: volumes of the test's own in its mount table that come and go,
// each named by its mount point and its label or network source.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/QtText.h"
#include "support/TemporaryFolder.h"
#include "support/linux/TestVolumes.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TDriveComboBox.h"

using testing_support::drivesListed;
using testing_support::lowerCaseText;
using testing_support::TemporaryFolder;
using testing_support::TestVolumes;
using toolkit::TDriveComboBox;

namespace {

// Four mounts cover the cases of an entry's text: a label, a network source, a source that is not
// a network one, and neither. Each mount point needs its folder made first.
TEST(DriveComboBox, AnEntryIsTheMountPointThenTheLabelOrTheNetworkSourceInLowerCase) {
    TemporaryFolder folder;
    for (const char* name : {"usb", "Net Share", "RAM", "Plain"}) {
        folder.makeFolder(name);
    }
    // Declared after the folder and so destroyed before it, while the mount points still exist.
    TestVolumes volumes(folder.path());
    volumes.mount(folder.path() + "/usb", "Holiday CLIPS", "vfat");
    volumes.mount(folder.path() + "/Net Share", "", "cifs", "//NAS/Videos");
    volumes.mount(folder.path() + "/RAM", "", "tmpfs", "ramdisk");
    volumes.mount(folder.path() + "/Plain");
    // Made after the mounts, so that its first listing already holds them.
    TDriveComboBox drives(nullptr);
    // Finds the row by the mount point in its own letter case, as drivesListed gives it, and
    // returns that row's text. A volume that is not listed gives a text no expectation matches,
    // instead of a row past the end.
    const auto text = [&](const std::string& mountPoint) {
        const std::vector<std::string> listed = drivesListed(drives);
        const auto found = std::find(listed.begin(), listed.end(), folder.path() + mountPoint);
        return found == listed.end() ? QStringLiteral("(not listed)")
                                     : drives.itemText(static_cast<int>(found - listed.begin()));
    };
    // The whole entry is in lower case, the temporary folder's own path included, so the expected
    // texts start from that path lowered too.
    const QString at = lowerCaseText(folder.path());
    EXPECT_EQ(text("/usb"), at + QStringLiteral("/usb holiday clips"));
    EXPECT_EQ(text("/Net Share"), at + QStringLiteral("/net share //nas/videos"));
    // The source "ramdisk" is left out: for tmpfs it names no network place.
    EXPECT_EQ(text("/RAM"), at + QStringLiteral("/ram"));
    EXPECT_EQ(text("/Plain"), at + QStringLiteral("/plain"));
}

TEST(DriveComboBox, RaisesOnChangeWhenCreatedAndForEveryPickButNotWhenTheProgramSelects) {
    TemporaryFolder folder;
    folder.makeFolder("usb");
    TestVolumes volumes(folder.path());
    volumes.mount(folder.path() + "/usb");
    TDriveComboBox drives(nullptr);
    std::vector<std::string> seen;
    // Set after the constructor has run, so what is counted comes from the showing and the calls
    // below.
    drives.OnChange = [&](toolkit::TObject* sender) {
        EXPECT_EQ(sender, &drives);
        seen.push_back(drives.Drive());
    };
    ASSERT_TRUE(testing_support::showActive(drives));
    const std::string start = drives.Drive();
    // Together with the showing above, this raises one event, not two.
    drives.CreateWnd();
    EXPECT_EQ(seen, std::vector<std::string>{start});

    const std::vector<std::string> listed = drivesListed(drives);
    const int usb = static_cast<int>(
        std::find(listed.begin(), listed.end(), folder.path() + "/usb") - listed.begin());
    ASSERT_TRUE(testing_support::pickFromPopup(drives, usb));
    ASSERT_TRUE(testing_support::pickFromPopup(drives, usb));  // the entry selected, again
    EXPECT_EQ(seen,
              (std::vector<std::string>{start, folder.path() + "/usb", folder.path() + "/usb"}));

    // The selection moves back from "usb" to the starting drive, yet the count stays at the three
    // events already seen.
    drives.ShowDrive(start);
    EXPECT_EQ(drives.Drive(), start);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(DriveComboBox, ListsVolumesAgainWhenItDropsDown) {
    TemporaryFolder folder;
    folder.makeFolder("later");
    TestVolumes volumes(folder.path());
    TDriveComboBox drives(nullptr);
    ASSERT_TRUE(testing_support::showActive(drives));
    const std::string shown = drives.Drive();
    // Counted before the mount, so that the new volume alone makes the difference of one.
    const int before = drives.count();
    volumes.mount(folder.path() + "/later");
    drives.showPopup();
    EXPECT_EQ(drives.count(), before + 1);
    // Listing again keeps the drive selected, whatever row it now has.
    EXPECT_EQ(drives.Drive(), shown);
    drives.hidePopup();
}

}  // namespace
