// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace os {

/// One entry of a folder, with its name exactly as the system stores it.
struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;    // a folder, or a link to one
    bool isRegularFile = false;  // a regular file, or a link to one
    // Hidden as the system marks it: by a leading "." on POSIX, by the hidden or the system
    // attribute on Windows.
    bool isHidden = false;
};

/// Lists the entries of `folder` except "." and "..", in the order the system returns them.
/// Returns false with GetLastError() set when the folder cannot be read.
bool ListDirectory(const std::string& folder, std::vector<DirectoryEntry>& entries);

}  // namespace os
