// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/HiddenFiles.h"

#include <filesystem>

namespace testing_support {

// Makes and recognises entries that are hidden by a leading dot, returning the dotted name to the
// caller.
std::string hiddenName(const std::string& name) {
    return "." + name;
}

std::string writeHiddenFile(const TemporaryFolder& folder, const std::string& name,
                            const std::string& content) {
    folder.writeFile(hiddenName(name), content);
    return hiddenName(name);
}

std::string makeHiddenFolder(const TemporaryFolder& folder, const std::string& name) {
    folder.makeFolder(hiddenName(name));
    return hiddenName(name);
}

// The last component alone decides: "/a/.b/c" is not hidden, though a folder above it is, and "a/"
// has an empty one.
bool isHidden(const std::string& path) {
    return std::filesystem::path(path).filename().string().starts_with('.');
}

}  // namespace testing_support
