// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Drives.h"

#include <filesystem>

namespace testing_support {

// Splits a folder's path at the root driveOf finds, listing that root first and then the names
// below it.
std::vector<std::string> pathEntries(const std::string& folder) {
    const std::string root = driveOf(folder);
    std::vector<std::string> entries{root};
    for (const auto& name : std::filesystem::path(folder.substr(root.size())).relative_path()) {
        // A trailing separator yields an empty last element.
        if (!name.empty()) {
            entries.push_back(name.string());
        }
    }
    return entries;
}

}  // namespace testing_support
