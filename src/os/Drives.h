// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drives a user browses. Listing them never waits on a drive: a network drive that cannot
// be reached or a drive without its medium costs nothing and raises no question to the user.

#include <string>
#include <vector>

namespace os {

/// One drive as the drive selector lists it.
struct Drive {
    std::string root;     // its root folder, as paths on it are reported: "/media/usb", "C:\"
    std::string shownAs;  // how its entry begins: the mount point, or the letter and a colon
    std::string name;     // its volume label, or a network drive's network name; may be empty

    bool operator==(const Drive&) const = default;
};

/// The drives there are now, in the order the selector shows them.
std::vector<Drive> ListDrives();

/// The root of the drive that holds the absolute path `path`, as Drive::root writes it.
std::string DriveOf(const std::string& path);

/// True when the drive whose root is `root` is there and ready to be entered; false with
/// GetLastError() set to the system's "not ready" code when it is gone or has no medium.
bool IsDriveReady(const std::string& root);

}  // namespace os
