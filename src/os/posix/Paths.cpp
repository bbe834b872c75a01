// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/Paths.h"

namespace os {

// Handles paths as text alone, without asking the file system: links and ".." are not resolved,
// and SamePath tells "/a" from "/a/".
std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::vector<std::string> FoldersBelow(const std::string& root, const std::string& path) {
    std::vector<std::string> names;
    // The root "/a" takes in "/a/b" but not "/ab".
    const bool onRoot = path.starts_with(root) && (path.size() == root.size() ||
                                                   root.ends_with('/') || path[root.size()] == '/');
    if (!onRoot) {
        return names;
    }
    for (std::size_t start = root.size(); start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Skips the slash after the root and doubled ones: "/a//b" below "/a" gives just "b".
        if (end > start) {
            names.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

bool SamePath(const std::string& a, const std::string& b) {
    return a == b;
}

std::string FileNameOf(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and gives the whole path.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace os
