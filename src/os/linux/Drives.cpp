// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/Drives.h"

#include <cerrno>

#include "os/LastError.h"
#include "os/linux/Volumes.h"

namespace os {

// The drives of a system without drive letters are its mounted volumes.
std::vector<Drive> ListDrives() {
    std::vector<Drive> drives;
    for (const Volume& volume : ListVolumes()) {
        drives.push_back({volume.mountPoint, volume.mountPoint,
                          volume.isNetwork ? volume.source : volume.label});
    }
    return drives;
}

// A folder on a mount the list leaves out, as /tmp on Debian 13, is on the drive below it, so
// that the selector always has the drive of the folder shown.
std::string DriveOf(const std::string& path) {
    return VolumeOf(path, ReadMountTable());
}

bool IsDriveReady(const std::string& root) {
    // Once a volume is taken away its mount point is a plain folder of the volume below, which
    // could still be entered: the mount table alone says whether the volume is there.
    if (root == "/" || IsMountPoint(root, ReadMountTable())) {
        return true;
    }
    SetLastError(ENODEV);
    return false;
}

}  // namespace os
