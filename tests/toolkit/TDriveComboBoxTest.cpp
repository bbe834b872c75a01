#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "os/posix/Volumes.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"
#include "support/posix/RefusedFolder.h"
#include "support/posix/TestVolumes.h"
#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/Exception.h"
#include "toolkit/TDirectoryListBox.h"
#include "toolkit/TDriveComboBox.h"

using testing_support::currentDirectory;
using testing_support::drivesListed;
using testing_support::entriesOf;
using testing_support::RefusedFolder;
using testing_support::TemporaryFolder;
using testing_support::TestVolumes;
using testing_support::volumeOf;
using toolkit::TDirectoryListBox;
using toolkit::TDriveComboBox;

namespace {

QString Lower(const std::string& text) {
    return QString::fromStdString(text).toLower();
}

TEST(DriveComboBox, ListsThisMachinesVolumesAndShowsTheOneOfTheCurrentDirectory) {
    TemporaryFolder folder;
    TDriveComboBox drives(nullptr);
    EXPECT_FALSE(drives.isEditable());
    std::vector<std::string> expected;
    for (const os::Volume& volume : os::ListVolumes()) {
        expected.push_back(volume.mountPoint);
    }
    EXPECT_EQ(drivesListed(drives), expected);
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.itemText(0).left(1), "/");
    for (int i = 0; i < drives.count(); ++i) {
        EXPECT_EQ(drives.itemText(i), drives.itemText(i).toLower());
        EXPECT_TRUE(drives.itemText(i).startsWith(Lower(expected[i]))) << expected[i];
    }
    const std::string volume = volumeOf(folder.path());
    EXPECT_EQ(drives.Drive(), volume);
    EXPECT_TRUE(drives.currentText().startsWith(Lower(volume)));
}

TEST(DriveComboBox, AnEntryIsTheMountPointThenTheLabelOrTheNetworkSourceInLowerCase) {
    TemporaryFolder folder;
    for (const char* name : {"usb", "Net Share", "RAM", "Plain"}) {
        folder.makeFolder(name);
    }
    TestVolumes volumes(folder.path());
    volumes.mount(folder.path() + "/usb", "Holiday CLIPS", "vfat");
    volumes.mount(folder.path() + "/Net Share", "", "cifs", "//NAS/Videos");
    volumes.mount(folder.path() + "/RAM", "", "tmpfs", "ramdisk");
    volumes.mount(folder.path() + "/Plain");
    TDriveComboBox drives(nullptr);
    const auto text = [&](const std::string& mountPoint) {
        const std::vector<std::string> listed = drivesListed(drives);
        const auto found = std::find(listed.begin(), listed.end(), folder.path() + mountPoint);
        return found == listed.end() ? QString("(not listed)")
                                     : drives.itemText(static_cast<int>(found - listed.begin()));
    };
    const QString at = Lower(folder.path());
    EXPECT_EQ(text("/usb"), at + "/usb holiday clips");
    EXPECT_EQ(text("/Net Share"), at + "/net share //nas/videos");
    EXPECT_EQ(text("/RAM"), at + "/ram");
    EXPECT_EQ(text("/Plain"), at + "/plain");
}

TEST(DriveComboBox, RaisesOnChangeWhenCreatedAndForEveryPickButNotWhenTheProgramSelects) {
    TemporaryFolder folder;
    folder.makeFolder("usb");
    TestVolumes volumes(folder.path());
    volumes.mount(folder.path() + "/usb");
    TDriveComboBox drives(nullptr);
    std::vector<std::string> seen;
    drives.OnChange = [&](toolkit::TObject* sender) {
        EXPECT_EQ(sender, &drives);
        seen.push_back(drives.Drive());
    };
    ASSERT_TRUE(testing_support::showActive(drives));
    const std::string start = drives.Drive();
    drives.CreateWnd();
    EXPECT_EQ(seen, std::vector<std::string>{start});

    const std::vector<std::string> listed = drivesListed(drives);
    const int usb = static_cast<int>(
        std::find(listed.begin(), listed.end(), folder.path() + "/usb") - listed.begin());
    ASSERT_TRUE(testing_support::pickFromPopup(drives, usb));
    ASSERT_TRUE(testing_support::pickFromPopup(drives, usb));  // the entry selected, again
    EXPECT_EQ(seen,
              (std::vector<std::string>{start, folder.path() + "/usb", folder.path() + "/usb"}));

    TDriveComboBox::ShowVolume(start);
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
    const int before = drives.count();
    volumes.mount(folder.path() + "/later");
    drives.showPopup();
    EXPECT_EQ(drives.count(), before + 1);
    EXPECT_EQ(drives.Drive(), shown);
    drives.hidePopup();
}

/// A folder list and the drive selectors beside it, with a volume of the test's own mounted on
/// the sub-folder "usb" of a fresh folder that is the current directory.
class ChangeOfDriveTest : public ::testing::Test {
  protected:
    ChangeOfDriveTest() {
        folder.makeFolder("usb/clips/2024");
        folder.makeFolder("here");
        volumes.mount(usb, "STICK", "vfat");
        std::filesystem::current_path(folder.path() + "/here");
        list = std::make_unique<TDirectoryListBox>(nullptr);
        list->OnChange = [this](toolkit::TObject*) { ++changes; };
        start = list->Drive();
    }

    void ExpectOn(const std::string& path) {
        EXPECT_EQ(list->Directory(), path);
        EXPECT_EQ(currentDirectory(), path);
        EXPECT_EQ(list->Drive(), volumeOf(path));
        EXPECT_EQ(list->Items()->Strings(list->ItemIndex()),
                  path == list->Drive() ? path : path.substr(path.rfind('/') + 1));
    }

    std::string ExpectError(const std::string& mountPoint) {
        return testing_support::messageRaisedBy<toolkit::EInOutError>(
            [&] { list->SetDrive(mountPoint); });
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

TEST_F(ChangeOfDriveTest, OpeningAFolderOnAnotherVolumeMovesTheDriveSelectorsToIt) {
    list->SetDrive(start);
    list->OpenEntry(static_cast<int>(list->ItemIndex()) - 1);
    ASSERT_EQ(list->Directory(), folder.path());
    const auto entries = entriesOf(*list->Items());
    list->OpenEntry(
        static_cast<int>(std::find(entries.begin(), entries.end(), "usb") - entries.begin()));
    ExpectOn(usb);
    EXPECT_EQ(drives.Drive(), usb);
    TDriveComboBox later(nullptr);
    EXPECT_EQ(later.Drive(), usb);
}

}  // namespace
