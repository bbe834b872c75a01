/*
 * Checks the lookup of a path's mount point against a fixed mount table, then the drive selector
 * and the folder list against real folders. The folder list starts from the process's current
 * directory, so its test changes that directory before making the widget.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "WidgetTesting.h"
#include "support/TemporaryFolder.h"
#include "toolkit/TCustomListBox.h"
#include "toolkit/TDirectoryListBox.h"
#include "toolkit/TDriveComboBox.h"

using testing_support::TemporaryFolder;
using toolkit::MountPointOf;

namespace {

// Uses the Linux mountinfo layout, where the fifth field is the mount point and \040 and \134
// stand for a space and a backslash. The last line lacks the fields and must not disturb the
// lookup.
const char* const mountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw,nosuid shared:2 - proc proc rw\n"
    "30 22 8:2 / /home rw,relatime shared:3 - ext4 /dev/sda2 rw\n"
    "31 30 8:3 / /home/ann/mnt rw,relatime shared:4 - ext4 /dev/sda3 rw\n"
    "40 22 8:17 / /media/ann/USB\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
    "41 22 8:18 / /media/back\\134slash rw - vfat /dev/sdb2 rw\n"
    "broken line\n";

struct MountCase {
    std::string path;
    std::string mountPoint;
};

// Makes a failing case show its path instead of the raw bytes of the struct.
void PrintTo(const MountCase& c, std::ostream* out) {
    *out << c.path;
}

class MountPointTest : public ::testing::TestWithParam<MountCase> {};

TEST_P(MountPointTest, IsTheLongestMountPointOfWholeFoldersLeadingThePath) {
    EXPECT_EQ(MountPointOf(GetParam().path, mountInfo), GetParam().mountPoint);
}

// "/homework" starts with the text "/home" but is another folder, so it belongs to "/"; likewise
// "/home/ann/mntx" falls back to "/home". Mount points are compared unescaped, so a path that
// really contains "\040" matches only the root.
INSTANTIATE_TEST_SUITE_P(
    Paths, MountPointTest,
    ::testing::Values(MountCase{"/", "/"}, MountCase{"/usr/share", "/"},
                      MountCase{"/home", "/home"}, MountCase{"/home/ann/videos", "/home"},
                      MountCase{"/homework", "/"}, MountCase{"/home/ann/mnt", "/home/ann/mnt"},
                      MountCase{"/home/ann/mnt/x", "/home/ann/mnt"},
                      MountCase{"/home/ann/mntx", "/home"}, MountCase{"/proc/self", "/proc"},
                      MountCase{"/media/ann/USB STICK/clips", "/media/ann/USB STICK"},
                      MountCase{"/media/ann/USB\\040STICK", "/"},
                      MountCase{"/media/back\\slash", "/media/back\\slash"}));

TEST(DriveComboBox, ShowsTheVolumeOfTheCurrentDirectoryInLowerCase) {
    TemporaryFolder folder;
    toolkit::TDriveComboBox drives(nullptr);
    EXPECT_FALSE(drives.isEditable());
    ASSERT_EQ(drives.count(), 1);
    EXPECT_EQ(drives.currentIndex(), 0);
    const QString shown = drives.currentText();
    EXPECT_EQ(shown, shown.toLower());
    // The root is tested apart, since "/" with another "/" added would be "//", which the folder's
    // path does not start with. The path is lowered because the shown text is in lower case.
    EXPECT_TRUE(shown == "/" ||
                QString::fromStdString(folder.path()).toLower().startsWith(shown + "/"))
        << shown.toStdString();
}

TEST(DirectoryListBox, ShowsThePathDownToTheCurrentFolderThenItsSubFolders) {
    TemporaryFolder folder;
    folder.makeFolder("inner");
    std::filesystem::current_path(folder.path() + "/inner");
    for (const char* name : {"b", "A", "c", ".hidden"}) {
        folder.makeFolder(std::string("inner/") + name);
    }
    folder.writeFile("inner/file", "");
    // Both links are made in "inner", the current directory. The one to a folder must be listed,
    // the one to a file must not, and neither must ".hidden".
    ASSERT_EQ(::symlink("c", "link"), 0);
    ASSERT_EQ(::symlink("file", "file-link"), 0);

    toolkit::TDirectoryListBox folders(nullptr);
    EXPECT_EQ(folders.Directory(), folder.path() + "/inner");

    std::vector<std::string> expected{"/"};
    // relative_path() drops the root, which is already the first entry. For "/tmp/x/inner" the
    // rows are "/", "tmp", "x" and "inner", so current is 3 and the sub-folders begin at row 4.
    for (const auto& part : std::filesystem::path(folder.path() + "/inner").relative_path()) {
        expected.push_back(part.string());
    }
    const int current = static_cast<int>(expected.size()) - 1;
    for (const char* name : {"A", "b", "c", "link"}) {
        expected.push_back(name);
    }
    EXPECT_EQ(toolkit_testing::Entries(*folders.Items()), expected);
    EXPECT_EQ(folders.ItemIndex(), current);
    for (int row = 0; row < folders.count(); ++row) {
        // Each folder of the path is one step deeper than the last, and the sub-folders share one
        // depth: with current at 3, rows 0 to 3 have indents 0 to 3, and rows 4 to 7 all have 4.
        EXPECT_EQ(folders.item(row)->data(toolkit::IndentRole).toInt(), std::min(row, current + 1))
            << "row " << row;
    }
}

}  // namespace
