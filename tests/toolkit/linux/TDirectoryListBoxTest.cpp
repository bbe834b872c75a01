// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder list on Linux: a code whose number is Linux's own, and volumes of the test's own in
// its mount table that come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "support/TemporaryFolder.h"
#include "support/linux/TestVolumes.h"
#include "support/posix/RefusedFolder.h"
#include "support/toolkit/DirectoryListBoxTest.h"
#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/posix/DirectoryListBoxFailureTest.h"
#include "toolkit/Exception.h"
#include "toolkit/TDirectoryListBox.h"
#include "toolkit/TDriveComboBox.h"

using testing_support::entriesOf;
using testing_support::expectShowing;
using testing_support::messageRaisedBy;
using testing_support::RefusedFolder;
using testing_support::TemporaryFolder;
using testing_support::TestVolumes;
using toolkit::EInOutError;
using toolkit::TDirectoryListBox;
using toolkit::TDriveComboBox;

namespace {

// 110 is ETIMEDOUT's number on Linux.
INSTANTIATE_TEST_SUITE_P(Errors, DirectoryListBoxFailureTest,
                         ::testing::Values(OpenFailure{"TimedOut", ETIMEDOUT, "I/O error 110"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A folder list and the drive selector linked to it, with a volume of the test's own mounted on
/// the sub-folder "usb" of a fresh folder that is the current directory.
class ChangeOfDriveTest : public ::testing::Test {
  protected:
    ChangeOfDriveTest() {
        folder.makeFolder("usb/clips/2024");
        folder.makeFolder("here");
        volumes.mount(usb, "STICK", "vfat");
        std::filesystem::current_path(folder.path() + "/here");
        list = std::make_unique<TDirectoryListBox>(nullptr);
        list->SetDriveComboBox(&drives);
        list->OnChange = [this](toolkit::TObject*) { ++changes; };
        start = list->Drive();
    }

    void ExpectOn(const std::string& path) { expectShowing(*list, path); }

    std::string ExpectError(const std::string& mountPoint) {
        return messageRaisedBy<EInOutError>([&] { list->SetDrive(mountPoint); });
    }

    TemporaryFolder folder;
    TestVolumes volumes{folder.path()};
    const std::string usb = folder.path() + "/usb";
    TDriveComboBox drives{nullptr};  // made before the volume on "usb" is mounted
    std::unique_ptr<TDirectoryListBox> list;
    std::string start;
    int changes = 0;
};

TEST_F(ChangeOfDriveTest, TheCurrentFoldersOwnDriveOrNoneChangesNothing) {
    list->SetDrive(start);
    list->SetDrive("");
    EXPECT_EQ(changes, 0);
    ExpectOn(folder.path() + "/here");
}

TEST_F(ChangeOfDriveTest, AVolumeOpensFirstOnItsMountPointThenOnTheFolderLastShownOnIt) {
    list->SetDrive(usb);
    EXPECT_EQ(changes, 1);
    ExpectOn(usb);
    EXPECT_EQ(entriesOf(*list->Items()), (std::vector<std::string>{usb, "clips"}));
    EXPECT_EQ(drives.Drive(), usb);

    list->OpenEntry(1);
    ExpectOn(usb + "/clips");
    list->SetDrive(start);
    ExpectOn(folder.path() + "/here");
    EXPECT_EQ(drives.Drive(), start);
    list->SetDrive(usb);
    ExpectOn(usb + "/clips");
    EXPECT_EQ(changes, 4);
}

TEST_F(ChangeOfDriveTest, AFolderLastShownThatIsGoneGivesWayToTheMountPoint) {
    list->SetDrive(usb);
    list->OpenEntry(1);
    list->SetDrive(start);
    std::filesystem::remove_all(usb + "/clips");
    list->SetDrive(usb);
    ExpectOn(usb);

    // One that cannot be entered any more, too.
    folder.makeFolder("usb/clips");
    list->OpenEntry(1);
    list->SetDrive(start);
    RefusedFolder refused(usb + "/clips", EACCES);
    list->SetDrive(usb);
    ExpectOn(usb);
}

TEST_F(ChangeOfDriveTest, AVolumeThatIsGoneOrNotReadyIsReportedAndChangesNothing) {
    const std::vector<std::string> entries = entriesOf(*list->Items());
    {
        RefusedFolder refused(usb, EIO);
        EXPECT_EQ(ExpectError(usb), "I/O error 21");
    }
    volumes.unmount(usb);
    // Its empty mount point is still a folder, but not the volume.
    EXPECT_EQ(ExpectError(usb), "I/O error 21");
    EXPECT_EQ(changes, 0);
    ExpectOn(folder.path() + "/here");
    EXPECT_EQ(entriesOf(*list->Items()), entries);
    EXPECT_EQ(drives.Drive(), start);

    volumes.mount(usb);
    list->SetDrive(usb);
    ExpectOn(usb);
}

TEST_F(ChangeOfDriveTest, OpeningAFolderOnAnotherVolumeMovesTheLinkedDriveSelectorToIt) {
    TDriveComboBox unlinked(nullptr);
    list->SetDrive(start);
    list->OpenEntry(static_cast<int>(list->ItemIndex()) - 1);
    ASSERT_EQ(list->Directory(), folder.path());
    const auto entries = entriesOf(*list->Items());
    list->OpenEntry(
        static_cast<int>(std::find(entries.begin(), entries.end(), "usb") - entries.begin()));
    ExpectOn(usb);
    EXPECT_EQ(drives.Drive(), usb);
    EXPECT_EQ(unlinked.Drive(), start);
    TDriveComboBox later(nullptr);
    EXPECT_EQ(later.Drive(), usb);
}

}  // namespace
