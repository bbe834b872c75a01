// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "os/linux/LinuxSyscalls.h"
#include "os/linux/Volumes.h"
#include "support/TemporaryFolder.h"

using os::Volume;
using os::VolumeLabel;
using testing_support::TemporaryFolder;

namespace {

using Volumes = std::vector<Volume>;

// Checks how mount tables in the kernel's mountinfo format become the volumes a user browses. The
// parameterized tests pass literal tables to the parsing functions, so what is mounted on the
// machine cannot change their outcome. The ListVolumes tests at the end run the whole path
// instead, either on the real table or on files of their own named through LinuxSyscallsInForce.
// Such a replacement is made only after a ScopedLinuxSyscalls object exists in the same test. The
// PrintTo functions give googletest readable values for its failure messages.
void PrintVolume(const Volume& v, std::ostream* out) {
    *out << "{" << v.mountPoint << " " << v.fileSystem << " " << v.source << " [" << v.label << "]"
         << (v.isNetwork ? " network" : "") << "}";
}

}  // namespace

namespace os {
// Has to stand in the namespace of Volume: googletest finds PrintTo by the type of its argument,
// so one in the unnamed namespace would be passed over.
void PrintTo(const Volume& v, std::ostream* out) {
    PrintVolume(v, out);
}
}  // namespace os

namespace {

// One row of the table test. The expected volumes are written in field order as mount point, file
// system, source, label and whether the volume is on a network.
struct MountTableCase {
    const char* name;
    std::string mountInfo;
    std::vector<VolumeLabel> labels;
    Volumes expected;
};

// Prints the name alone, so that a failure does not spill the whole mount table.
void PrintTo(const MountTableCase& c, std::ostream* out) {
    *out << c.name;
}

class VolumesFromMountInfoTest : public ::testing::TestWithParam<MountTableCase> {};

// Compares whole vectors, so the order counts too: volumes come sorted by mount point, not in
// table order. In the desktop table the line of /run/media/ann/STICK precedes that of /media/cd,
// yet it is expected last.
TEST_P(VolumesFromMountInfoTest, ListsTheVolumesAUserBrowses) {
    EXPECT_EQ(os::VolumesFromMountInfo(GetParam().mountInfo, GetParam().labels),
              GetParam().expected);
}

// Fields such as shared:1 are present on some lines and absent on others, so the file system and
// source can only be located from the lone "-" and not by counting from the start. The tmpfs lines
// show that the type alone does not decide: /mnt/ram with source ramdisk is a volume, while
// /home/ann/.cache with source tmpfs is not.
const std::string desktop =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw,nosuid shared:2 - proc proc rw\n"
    "24 22 0:21 / /sys rw,nosuid shared:3 - sysfs sysfs rw\n"
    "25 24 0:26 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "26 22 0:6 / /dev rw,nosuid shared:4 - devtmpfs udev rw\n"
    "27 26 0:23 / /dev/shm rw shared:5 - tmpfs tmpfs rw\n"
    "28 26 0:24 / /dev/pts rw - devpts devpts rw\n"
    "29 22 0:25 / /run rw shared:6 - tmpfs tmpfs rw\n"
    "30 29 0:27 / /run/user/1000 rw shared:7 - tmpfs tmpfs rw\n"
    "31 30 0:28 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
    "32 22 8:2 / /home rw,relatime shared:8 - ext4 /dev/sda2 rw\n"
    "33 22 0:30 / /tmp rw,nosuid,nodev shared:9 - tmpfs tmpfs rw,nr_inodes=1048576\n"
    "34 29 8:17 / /run/media/ann/STICK rw,nosuid - vfat /dev/sdb1 rw\n"
    "35 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n"
    "36 22 0:40 / /mnt/nas rw - cifs //nas/Videos rw\n"
    "37 22 0:41 / /mnt/ram rw - tmpfs ramdisk rw\n"
    "38 22 7:1 / /snap/core/1234 ro - squashfs /dev/loop1 ro\n"
    "39 32 0:42 / /home/ann/.cache rw - tmpfs tmpfs rw\n";

// Each entry is a label, a device path and a major:minor number. HOME has no path, so /home can
// get its label only through 8:2, the number in its mount line.
const std::vector<VolumeLabel> desktopLabels{
    {"STICK", "/dev/sdb1", "8:17"}, {"DVD 2024", "/dev/sr0", "11:0"}, {"HOME", "", "8:2"}};

// Each case isolates one rule. In the /boot case an autofs line is covered by a later vfat line
// for the same mount point and only the vfat one is listed, whereas /media/nfs, with nothing above
// it, stays as autofs. Among the fuse types, fuse.sshfs and fuse.rclone count as network volumes
// and fuseblk, which has a disk behind it, does not. ROOT carries no number and is matched by its
// source /dev/sda1; "srv data" names /dev/dm-1 and is matched by 254:1.
INSTANTIATE_TEST_SUITE_P(
    Tables, VolumesFromMountInfoTest,
    ::testing::Values(
        MountTableCase{"Desktop",
                       desktop,
                       desktopLabels,
                       {{"/", "ext4", "/dev/sda1", "", false},
                        {"/home", "ext4", "/dev/sda2", "HOME", false},
                        {"/media/cd", "iso9660", "/dev/sr0", "DVD 2024", false},
                        {"/mnt/nas", "cifs", "//nas/Videos", "", true},
                        {"/mnt/ram", "tmpfs", "ramdisk", "", false},
                        {"/run/media/ann/STICK", "vfat", "/dev/sdb1", "STICK", false}}},
        // The system's folders for temporary files are none, whatever is mounted there, while
        // what a user mounts inside them is one.
        MountTableCase{"TheSystemsFoldersForTemporaryFiles",
                       "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                       "2 1 8:5 / /var/tmp rw - ext4 /dev/sda5 rw\n"
                       "3 1 0:30 / /tmp rw,nosuid,nodev - tmpfs tmpfs rw,nr_inodes=1048576\n"
                       "4 3 8:17 / /tmp/stick rw - vfat /dev/sdb1 rw\n"
                       "5 2 0:31 / /var/tmp/ram rw - tmpfs ramdisk rw\n"
                       "6 1 0:32 / /tmpfiles rw - tmpfs ramdisk rw\n",
                       {},
                       {{"/", "ext4", "/dev/sda1", "", false},
                        {"/tmp/stick", "vfat", "/dev/sdb1", "", false},
                        {"/tmpfiles", "tmpfs", "ramdisk", "", false},
                        {"/var/tmp/ram", "tmpfs", "ramdisk", "", false}}},
        MountTableCase{"EscapedBlanksAndBackslashes",
                       "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                       "40 1 8:17 / /media/ann/USB\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
                       "41 1 8:18 / /media/back\\134slash rw - vfat /dev/sdb2 rw\n"
                       "42 1 0:50 / /mnt/share rw - nfs4 server:/my\\040films rw\n",
                       {},
                       {{"/", "ext4", "/dev/sda1", "", false},
                        {"/media/ann/USB STICK", "vfat", "/dev/sdb1", "", false},
                        {"/media/back\\slash", "vfat", "/dev/sdb2", "", false},
                        {"/mnt/share", "nfs4", "server:/my films", "", true}}},
        MountTableCase{"OnlyTheTopmostMountOfAMountPointCounts",
                       "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                       "2 1 0:60 / /boot rw - autofs systemd-1 rw\n"
                       "3 2 8:3 / /boot rw - vfat /dev/sda3 rw\n"
                       "4 1 0:61 / /media/nfs rw - autofs systemd-1 rw\n",
                       {{"EFI", "/dev/sda3", "8:3"}},
                       {{"/", "ext4", "/dev/sda1", "", false},
                        {"/boot", "vfat", "/dev/sda3", "EFI", false},
                        {"/media/nfs", "autofs", "systemd-1", "", false}}},
        MountTableCase{"ProgramsServingFiles",
                       "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                       "2 1 0:70 / /home/ann/server rw - fuse.sshfs ann@host:/srv rw\n"
                       "3 1 8:33 / /media/ann/WINDOWS rw - fuseblk /dev/sdc1 rw\n"
                       "4 1 0:71 / /mnt/drive rw - fuse.rclone gdrive: rw\n",
                       {{"WINDOWS", "/dev/sdc1", "8:33"}, {"ROOT", "/dev/sda1", ""}},
                       {{"/", "ext4", "/dev/sda1", "ROOT", false},
                        {"/home/ann/server", "fuse.sshfs", "ann@host:/srv", "", true},
                        {"/media/ann/WINDOWS", "fuseblk", "/dev/sdc1", "WINDOWS", false},
                        {"/mnt/drive", "fuse.rclone", "gdrive:", "", true}}},
        MountTableCase{"ALabelIsFoundByDeviceNumberWhenTheSourceIsAnotherName",
                       "1 0 254:0 / / rw - ext4 /dev/mapper/vg-root rw\n"
                       "2 1 254:1 / /srv rw - xfs /dev/mapper/vg-srv rw\n",
                       {{"srv data", "/dev/dm-1", "254:1"}},
                       {{"/", "ext4", "/dev/mapper/vg-root", "", false},
                        {"/srv", "xfs", "/dev/mapper/vg-srv", "srv data", false}}},
        MountTableCase{
            "AContainer",
            "500 400 0:90 / / rw - overlay overlay rw,lowerdir=/a\n"
            "501 500 0:91 / /proc rw - proc proc rw\n"
            "502 500 0:92 / /dev rw - tmpfs tmpfs rw\n"
            "503 500 0:93 / /sys ro - sysfs sysfs ro\n"
            "504 500 254:0 /data /work rw - ext4 /dev/vda rw\n",
            {},
            {{"/", "overlay", "overlay", "", false}, {"/work", "ext4", "/dev/vda", "", false}}},
        MountTableCase{"TheRootIsAVolumeWhateverItIs",
                       "1 0 0:1 / / rw - rootfs rootfs rw\n"
                       "2 1 0:2 / /proc rw - proc proc rw\n",
                       {},
                       {{"/", "rootfs", "rootfs", "", false}}},
        MountTableCase{"WithoutAnyRootLineTheRootStillIs",
                       "2 1 8:5 / /data rw - ext4 /dev/sda5 rw\n",
                       {},
                       {{"/", "", "", "", false}, {"/data", "ext4", "/dev/sda5", "", false}}},
        MountTableCase{"LinesThatDoNotParseAreSkipped",
                       "broken line\n"
                       "\n"
                       "5 1 8:5 / /data rw no-separator ext4\n"
                       "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n",
                       {},
                       {{"/", "ext4", "/dev/sda1", "", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A path to ask about and the mount point of the volume expected to hold it.
struct MountCase {
    std::string path;
    std::string mountPoint;
};

void PrintTo(const MountCase& c, std::ostream* out) {
    *out << c.path;
}

class VolumeOfTest : public ::testing::TestWithParam<MountCase> {};

// Shared by the VolumeOf and IsMountPoint tests, so a changed line affects both. It nests mounts
// inside mounts, and its last line does not parse, which must not disturb the lines before it.
const char* const nestedMounts =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw,nosuid shared:2 - proc proc rw\n"
    "24 22 0:25 / /run rw shared:6 - tmpfs tmpfs rw\n"
    "25 24 0:27 / /run/user/1000 rw shared:7 - tmpfs tmpfs rw\n"
    "26 24 8:19 / /run/media/ann/STICK rw,nosuid - vfat /dev/sdb3 rw\n"
    "27 22 0:30 / /tmp rw,nosuid,nodev shared:9 - tmpfs tmpfs rw\n"
    "28 27 0:31 / /tmp/ram rw - tmpfs ramdisk rw\n"
    "30 22 8:2 / /home rw,relatime shared:3 - ext4 /dev/sda2 rw\n"
    "31 30 8:3 / /home/ann/mnt rw,relatime shared:4 - ext4 /dev/sda3 rw\n"
    "32 30 0:42 / /home/ann/.cache rw - tmpfs tmpfs rw\n"
    "40 22 8:17 / /media/ann/USB\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
    "41 22 8:18 / /media/back\\134slash rw - vfat /dev/sdb2 rw\n"
    "broken line\n";

// What the system mounts for itself is a folder of the volume it stands on.
TEST_P(VolumeOfTest, IsTheVolumeWithTheLongestMountPointOfWholeFoldersLeadingThePath) {
    EXPECT_EQ(os::VolumeOf(GetParam().path, nestedMounts), GetParam().mountPoint);
}

// /homework begins with the letters of /home but not with that whole folder, so it falls to the
// root, as /home/ann/mntx falls to /home. Escapes are undone in the table and not in the path
// asked about: "USB STICK" finds its volume, while a path that literally contains \040 is just a
// folder on the root.
INSTANTIATE_TEST_SUITE_P(
    Paths, VolumeOfTest,
    ::testing::Values(MountCase{"/", "/"}, MountCase{"/usr/share", "/"},
                      MountCase{"/home", "/home"}, MountCase{"/home/ann/videos", "/home"},
                      MountCase{"/homework", "/"}, MountCase{"/home/ann/mnt", "/home/ann/mnt"},
                      MountCase{"/home/ann/mnt/x", "/home/ann/mnt"},
                      MountCase{"/home/ann/mntx", "/home"}, MountCase{"/proc/self", "/"},
                      MountCase{"/run/user/1000/gvfs", "/"},
                      MountCase{"/run/media/ann/STICK/clips", "/run/media/ann/STICK"},
                      MountCase{"/tmp", "/"}, MountCase{"/tmp/quillect/clips", "/"},
                      MountCase{"/tmp/ram/clips", "/tmp/ram"},
                      MountCase{"/home/ann/.cache/thumbnails", "/home"},
                      MountCase{"/media/ann/USB STICK/clips", "/media/ann/USB STICK"},
                      MountCase{"/media/ann/USB\\040STICK", "/"},
                      MountCase{"/media/back\\slash", "/media/back\\slash"}));

// Unlike VolumeOf, this looks at the bare table without leaving out the system's own mounts: /proc
// is a mount point here, though VolumeOf puts /proc/self on the root.
TEST(MountTable, TellsWhetherAFolderIsAMountPointExactly) {
    EXPECT_TRUE(os::IsMountPoint("/home/ann/mnt", nestedMounts));
    EXPECT_TRUE(os::IsMountPoint("/media/ann/USB STICK", nestedMounts));
    EXPECT_TRUE(os::IsMountPoint("/proc", nestedMounts));
    EXPECT_FALSE(os::IsMountPoint("/home/ann", nestedMounts));
    // The comparison is exact, so a trailing slash is enough to miss /home.
    EXPECT_FALSE(os::IsMountPoint("/home/", nestedMounts));
    EXPECT_FALSE(os::IsMountPoint("", nestedMounts));
}

TEST(VolumeLabels, LinkNamesHaveTheirEscapesUndone) {
    EXPECT_EQ(os::LabelFromLinkName("DATA"), "DATA");
    EXPECT_EQ(os::LabelFromLinkName("USB\\x20STICK"), "USB STICK");
    // Hex digits may be of either case, and exactly two are taken: in \x5Cc the final c would also
    // pass for a hex digit but stays a letter of the label.
    EXPECT_EQ(os::LabelFromLinkName("a\\x2fb\\x5Cc"), "a/b\\c");
    // Each escape gives one byte, so a UTF-8 character takes two of them here.
    EXPECT_EQ(os::LabelFromLinkName("caf\\xc3\\xa9"), "caf\xc3\xa9");
    // An escape cut short, or one without hex digits as in the next line, is kept as it stands.
    EXPECT_EQ(os::LabelFromLinkName("end\\x2"), "end\\x2");
    EXPECT_EQ(os::LabelFromLinkName("not\\xzz"), "not\\xzz");
}

// A block device of this machine, if it has one, to link a label to.
std::string SomeBlockDevice() {
    std::error_code ignored;
    // With the error code, a /dev that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev", ignored)) {
        struct stat node{};
        // lstat does not follow links, so a link to a disk is passed over. The test below expects
        // the returned path itself as the device, which a link would not guarantee.
        if (::lstat(entry.path().c_str(), &node) == 0 && S_ISBLK(node.st_mode)) {
            return entry.path();
        }
    }
    // An empty path tells the caller to go without a real device, as may happen in a container.
    return {};
}

TEST(VolumeLabels, AreReadFromTheLinksToTheirDevices) {
    TemporaryFolder folder;
    folder.makeFolder("disk/by-label");
    // A relative target counts from the folder of the link: two levels up from disk/by-label is
    // the temporary folder itself, hence the expected sdz9 directly inside it.
    ASSERT_EQ(::symlink("../../sdz9", "disk/by-label/STICK"), 0);
    ASSERT_EQ(::symlink("/dev/sdy1", "disk/by-label/MY\\x20FILMS"), 0);
    const std::string device = SomeBlockDevice();
    struct stat node{};
    // Only a device that exists can supply a number. The two links above lead to names not
    // expected to exist, and their majorMinor must stay empty.
    if (!device.empty()) {
        ASSERT_EQ(::symlink(device.c_str(), "disk/by-label/REAL"), 0);
        ASSERT_EQ(::stat(device.c_str(), &node), 0);
    }
    std::vector<VolumeLabel> labels = os::ReadVolumeLabels(folder.path() + "/disk/by-label");
    // A directory is read in no fixed order, so the labels are sorted before being compared by
    // position.
    std::sort(labels.begin(), labels.end(),
              [](const auto& a, const auto& b) { return a.label < b.label; });
    std::vector<VolumeLabel> expected{{"MY FILMS", "/dev/sdy1", ""},
                                      {"STICK", folder.path() + "/sdz9", ""}};
    if (!device.empty()) {
        // REAL sorts between MY FILMS and STICK, hence the insertion at index 1. The number comes
        // from st_rdev, the device the node stands for; st_dev would be that of the file system
        // holding /dev.
        expected.insert(expected.begin() + 1, {"REAL", device,
                                               std::to_string(major(node.st_rdev)) + ":" +
                                                   std::to_string(minor(node.st_rdev))});
    }
    // Has to stop the test on a mismatch, since the loop indexes both vectors by the expected
    // size.
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(labels[i].label, expected[i].label);
        EXPECT_EQ(labels[i].device, expected[i].device);
        EXPECT_EQ(labels[i].majorMinor, expected[i].majorMinor);
    }
    // A folder that is missing counts as one without labels.
    EXPECT_TRUE(os::ReadVolumeLabels(folder.path() + "/missing").empty());
}

// Asserts only what should hold on any Linux machine, as the real table differs from one to the
// next.
TEST(ListVolumes, OnThisMachineStartWithTheRootAndLeaveOutTheSystemsOwn) {
    const std::string table = os::ReadMountTable();
    ASSERT_FALSE(table.empty());
    const Volumes volumes = os::ListVolumes();
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.front().mountPoint, "/");
    std::set<std::string> seen;
    for (const Volume& volume : volumes) {
        SCOPED_TRACE(volume.mountPoint);
        // insert reports false for a mount point already seen, so this also proves that none is
        // listed twice.
        EXPECT_TRUE(seen.insert(volume.mountPoint).second);
        // The root is exempt because it is listed even when the table has no line for it.
        EXPECT_TRUE(volume.mountPoint == "/" || os::IsMountPoint(volume.mountPoint, table));
        for (const char* system : {"/proc", "/sys", "/dev"}) {
            // The slash is added before comparing so that only the folder itself and what lies
            // below it match, not a name such as /device.
            EXPECT_FALSE(volume.mountPoint.starts_with(std::string(system) + "/") ||
                         volume.mountPoint == system);
        }
        EXPECT_NE(volume.fileSystem, "proc");
        EXPECT_NE(volume.fileSystem, "sysfs");
        EXPECT_NE(volume.fileSystem, "devpts");
    }
    // The folder tests work in is on a volume a user browses.
    TemporaryFolder folder;
    // Ties the two functions together: the mount point VolumeOf names must be among those
    // ListVolumes returned.
    EXPECT_TRUE(seen.count(os::VolumeOf(folder.path(), table))) << folder.path();
}

// A mount table of the test's own, beside the real one, with its volumes in a fresh folder.
TEST(ListVolumes, LooksOnlyAtMountPointsOfDisksTheKernelServes) {
    TemporaryFolder folder;
    folder.makeFolder("usb");
    folder.makeFolder("labels");
    folder.writeFile("hosts", "");  // a file mounted over a file, as in a container
    folder.writeFile("share", "");  // a network mount point is never looked at
    folder.writeFile("sshfs", "");  // nor one a program serves
    ASSERT_EQ(::symlink("../sdz1", "labels/MEDIA"), 0);
    const std::string& at = folder.path();
    // The real table has to be read before mountTable is replaced below. The stream is a
    // temporary, so the file is flushed and closed at the end of this statement, before
    // ListVolumes opens it.
    std::ofstream(at + "/mountinfo")
        << os::ReadMountTable() << "900 1 8:99 / " << at << "/usb rw - vfat " << at << "/sdz1 rw\n"
        << "901 1 8:1 /etc/hosts " << at << "/hosts rw - ext4 /dev/sda1 rw\n"
        << "902 1 0:99 / " << at << "/share rw - nfs srv:/x rw\n"
        << "903 1 0:98 / " << at << "/sshfs rw - fuse.sshfs a@b:/ rw\n";
    os::ScopedLinuxSyscalls restore;
    // Named strings keep the pointers taken with c_str() valid until ListVolumes has run.
    const std::string table = at + "/mountinfo";
    const std::string labels = at + "/labels";
    os::LinuxSyscallsInForce().mountTable = table.c_str();
    os::LinuxSyscallsInForce().labelFolder = labels.c_str();
    // The real table adds volumes the test cannot foresee, so its own are looked up by mount point
    // and not by position.
    std::map<std::string, Volume> listed;
    for (Volume& volume : os::ListVolumes()) {
        listed[volume.mountPoint] = volume;
    }
    // The label link leads from labels/ to sdz1 in the temporary folder, the very source of this
    // mount line, which gives MEDIA. Were the volume missing, operator[] would insert an empty one
    // and the comparison would fail.
    EXPECT_EQ(listed[at + "/usb"], (Volume{at + "/usb", "vfat", at + "/sdz1", "MEDIA", false}));
    // This mount point is a file with a disk as its source, so it is dropped. share and sshfs are
    // files as well but stay listed.
    EXPECT_EQ(listed.count(at + "/hosts"), 0u);
    // Counted before operator[] is used on the same key, since that would insert it and make the
    // count 1 regardless.
    EXPECT_EQ(listed.count(at + "/share"), 1u);
    EXPECT_TRUE(listed[at + "/share"].isNetwork);
    EXPECT_EQ(listed.count(at + "/sshfs"), 1u);
    EXPECT_EQ(listed.count("/"), 1u);
}

TEST(ListVolumes, AMountTableThatCannotBeReadGivesTheRootAlone) {
    os::ScopedLinuxSyscalls restore;
    os::LinuxSyscallsInForce().mountTable = "/nonexistent/mountinfo";
    // A failed read gives an empty table, which ListVolumes then treats like one without a root
    // line: the root is still there.
    EXPECT_EQ(os::ReadMountTable(), "");
    const Volumes volumes = os::ListVolumes();
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].mountPoint, "/");
}

}  // namespace
