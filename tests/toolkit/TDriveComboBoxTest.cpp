#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <cerrno>
#include <filesystem>

#include "BrowsingTesting.h"
#include "WidgetTesting.h"
#include "os/posix/Volumes.h"
#include "support/TemporaryFolder.h"
#include "toolkit/ByteText.h"
#include "toolkit/Exception.h"
#include "toolkit/TDirectoryListBox.h"
#include "toolkit/TDriveComboBox.h"

using browsing_testing::RefusedFolder;
using browsing_testing::TestVolumes;
using testing_support::TemporaryFolder;
using toolkit::TDirectoryListBox;
using toolkit::TDriveComboBox;

namespace {

std::string CurrentDirectory() {
    return std::filesystem::current_path().string();
}

std::vector<std::string> DrivesListed(const TDriveComboBox& drives) {
    std::vector<std::string> mountPoints;
    for (int i = 0; i < drives.count(); ++i) {
        mountPoints.push_back(toolkit::ToStdString(drives.itemData(i).toByteArray()));
    }
    return mountPoints;
}

QString Lower(const std::string& text) {
    return QString::fromStdString(text).toLower();
}

/// Picks the entry at `index` from the drop-down list, as a user does with the mouse.
void Pick(TDriveComboBox& drives, int index) {
    drives.showPopup();
    QAbstractItemView* view = drives.view();
    QTRY_VERIFY(view->isVisible());
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
}

TEST(DriveComboBox, ListsThisMachinesVolumesAndShowsTheOneOfTheCurrentDirectory) {
    TemporaryFolder folder;
    TDriveComboBox drives(nullptr);
    EXPECT_FALSE(drives.isEditable());
    std::vector<std::string> expected;
    for (const os::Volume& volume : os::ListVolumes()) {
        expected.push_back(volume.mountPoint);
    }
    EXPECT_EQ(DrivesListed(drives), expected);
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.itemText(0).left(1), "/");
    for (int i = 0; i < drives.count(); ++i) {
        EXPECT_EQ(drives.itemText(i), drives.itemText(i).toLower());
        EXPECT_TRUE(drives.itemText(i).startsWith(Lower(expected[i]))) << expected[i];
    }
    const std::string volume = os::MountPointOf(folder.path(), os::ReadMountTable());
    EXPECT_EQ(drives.Drive(), volume);
    EXPECT_TRUE(drives.currentText().startsWith(Lower(volume)));
}

TEST(DriveComboBox, AnEntryIsTheMountPointThenTheLabelOrTheNetworkSourceInLowerCase) {
    TemporaryFolder folder;
    for (const char* name : {"usb", "Net Share", "RAM", "Plain"}) {
        folder.makeFolder(name);
    }
    TestVolumes volumes(folder.path());
    volumes.Mount(folder.path() + "/usb", "Holiday CLIPS", "vfat");
    volumes.Mount(folder.path() + "/Net Share", "", "cifs", "//NAS/Videos");
    volumes.Mount(folder.path() + "/RAM", "", "tmpfs", "ramdisk");
    volumes.Mount(folder.path() + "/Plain");
    TDriveComboBox drives(nullptr);
    const auto text = [&](const std::string& mountPoint) {
        const std::vector<std::string> listed = DrivesListed(drives);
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
    volumes.Mount(folder.path() + "/usb");
    TDriveComboBox drives(nullptr);
    std::vector<std::string> seen;
    drives.OnChange = [&](toolkit::TObject* sender) {
        EXPECT_EQ(sender, &drives);
        seen.push_back(drives.Drive());
    };
    ASSERT_TRUE(toolkit_testing::ShowActive(drives));
    const std::string start = drives.Drive();
    drives.CreateWnd();
    EXPECT_EQ(seen, std::vector<std::string>{start});

    const std::vector<std::string> listed = DrivesListed(drives);
    const int usb = static_cast<int>(
        std::find(listed.begin(), listed.end(), folder.path() + "/usb") - listed.begin());
    Pick(drives, usb);
    Pick(drives, usb);  // the entry already selected, picked again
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
    ASSERT_TRUE(toolkit_testing::ShowActive(drives));
    const std::string shown = drives.Drive();
    const int before = drives.count();
    volumes.Mount(folder.path() + "/later");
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
        volumes.Mount(usb, "STICK", "vfat");
        std::filesystem::current_path(folder.path() + "/here");
        list = std::make_unique<TDirectoryListBox>(nullptr);
        list->OnChange = [this](toolkit::TObject*) { ++changes; };
        start = list->Drive();
    }

    void ExpectOn(const std::string& path) {
        EXPECT_EQ(list->Directory(), path);
        EXPECT_EQ(CurrentDirectory(), path);
        EXPECT_EQ(list->Drive(), os::MountPointOf(path, os::ReadMountTable()));
        EXPECT_EQ(list->Items()->Strings(list->ItemIndex()),
                  path == list->Drive() ? path : path.substr(path.rfind('/') + 1));
    }

    std::string ExpectError(const std::string& mountPoint) {
        try {
            list->SetDrive(mountPoint);
        } catch (const toolkit::EInOutError& error) {
            return error.Message();
        }
        return "no error";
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
    EXPECT_EQ(toolkit_testing::Entries(*list->Items()), (std::vector<std::string>{usb, "clips"}));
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
    const std::vector<std::string> entries = toolkit_testing::Entries(*list->Items());
    {
        RefusedFolder refused(usb, EIO);
        EXPECT_EQ(ExpectError(usb), "I/O error 21");
    }
    volumes.Unmount(usb);
    // Its empty mount point is still a folder, but not the volume.
    EXPECT_EQ(ExpectError(usb), "I/O error 21");
    EXPECT_EQ(changes, 0);
    ExpectOn(folder.path() + "/here");
    EXPECT_EQ(toolkit_testing::Entries(*list->Items()), entries);
    EXPECT_EQ(drives.Drive(), start);

    volumes.Mount(usb);
    list->SetDrive(usb);
    ExpectOn(usb);
}

TEST_F(ChangeOfDriveTest, OpeningAFolderOnAnotherVolumeMovesTheDriveSelectorsToIt) {
    list->SetDrive(start);
    list->OpenEntry(static_cast<int>(list->ItemIndex()) - 1);
    ASSERT_EQ(list->Directory(), folder.path());
    const auto entries = toolkit_testing::Entries(*list->Items());
    list->OpenEntry(
        static_cast<int>(std::find(entries.begin(), entries.end(), "usb") - entries.begin()));
    ExpectOn(usb);
    EXPECT_EQ(drives.Drive(), usb);
    TDriveComboBox later(nullptr);
    EXPECT_EQ(later.Drive(), usb);
}

}  // namespace
