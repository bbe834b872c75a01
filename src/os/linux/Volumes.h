// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The volumes a user browses, the drives of a system without drive letters. Everything here is
// read from the kernel's mount table and from the links that name volumes by their labels, so
// that listing never waits on a volume: an unreachable network mount or a drive without its
// medium costs nothing. Only a mount point of a disk file system the kernel serves itself is
// looked at, to leave out files mounted over files.

#include <string>
#include <vector>

namespace os {

/// A mounted volume a user would browse.
struct Volume {
    std::string mountPoint;  // as paths under it are reported, blanks and backslashes unescaped
    std::string fileSystem;  // the kernel's name for its type: "ext4", "vfat", "nfs4", ...
    std::string source;      // what is mounted: "/dev/sdb1", "server:/export", ...
    std::string label;       // the volume label, empty when it has none
    bool isNetwork = false;  // served over the network; its source then names it

    bool operator==(const Volume&) const = default;
};

/// A volume label, with the block device it belongs to.
struct VolumeLabel {
    std::string label;
    std::string device;      // the device's path, links resolved: "/dev/sdb1"
    std::string majorMinor;  // its device number as the mount table writes it: "8:17"

    bool operator==(const VolumeLabel&) const = default;
};

/// The volumes of a mount table (the text of /proc/self/mountinfo), ordered by mount point:
/// every mount but the pseudo file systems (proc, sysfs, cgroup, devpts, ...), the mounts the
/// system keeps for itself under /proc, /sys, /dev, /run (removable media under /run/media
/// excepted), /var/run, /var/lock and /snap, what is mounted on its folders for temporary files
/// (/tmp, /var/tmp) themselves, and mounts in hidden folders. Of several mounts on one mount
/// point only the last, which hides the others, counts. The root is always a volume. A volume
/// on a labelled device carries its label; a network volume never has one.
std::vector<Volume> VolumesFromMountInfo(const std::string& mountInfo,
                                         const std::vector<VolumeLabel>& labels);

/// The mount point of the volume that holds the absolute `path`: of the volumes that
/// VolumesFromMountInfo finds in `mountInfo`, the one whose mount point is the longest leading
/// run of whole folders of `path`; "/" when none is. What the system mounts for itself is a
/// folder of the volume it stands on.
std::string VolumeOf(const std::string& path, const std::string& mountInfo);

/// True when `mountInfo` lists a mount on exactly `mountPoint`.
bool IsMountPoint(const std::string& mountPoint, const std::string& mountInfo);

/// A label as a name in the folder of label links writes it, its escapes (\x20) undone.
std::string LabelFromLinkName(const std::string& linkName);

/// The labels that the links in `folder` give, each link named after a label and leading to its
/// device. Nothing when the folder cannot be read.
std::vector<VolumeLabel> ReadVolumeLabels(const std::string& folder);

/// The text of the kernel's mount table for this process; empty when it cannot be read.
std::string ReadMountTable();

/// The volumes mounted now, with their labels. Never touches a network volume, a volume served
/// by a program (FUSE) or one mounted on demand.
std::vector<Volume> ListVolumes();

}  // namespace os
