// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>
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

/// One entry as a reading comes across it: as DirectoryEntry, but its name is the reading's own
/// and lasts only until the next entry is found.
struct FoundEntry {
    std::string_view name;
    bool isDirectory = false;
    bool isRegularFile = false;
    bool isHidden = false;
};

/// Calls `found` for each entry of `folder` except "." and "..", in the order the system returns
/// them, holding none of them: a folder of many entries is read without a copy of every name.
/// Returns false with GetLastError() set when the folder cannot be read, also after some entries
/// were found.
bool ReadDirectory(const std::string& folder, const std::function<void(const FoundEntry&)>& found);

/// Lists the entries of `folder` except "." and "..", in the order the system returns them.
/// Returns false with GetLastError() set when the folder cannot be read.
bool ListDirectory(const std::string& folder, std::vector<DirectoryEntry>& entries);

}  // namespace os
