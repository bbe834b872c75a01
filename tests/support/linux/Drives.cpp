// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Drives.h"

#include "os/Drives.h"

namespace testing_support {

// What the system mounts for itself (/proc, /run, Debian 13's tmpfs on /tmp) is no drive: a
// folder there is on the listed drive below it, whatever the layout of mounts.
std::string driveOf(const std::string& path) {
    std::string best = "/";
    for (const os::Drive& drive : os::ListDrives()) {
        const std::string& root = drive.root;
        const bool holds = path == root || (path.starts_with(root) && path[root.size()] == '/');
        if (root.size() > best.size() && holds) {
            best = root;
        }
    }
    return best;
}

}  // namespace testing_support
