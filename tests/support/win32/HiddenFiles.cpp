// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/HiddenFiles.h"

#include <filesystem>
#include <stdexcept>

// After the headers whose names its macros would replace.
#include <windows.h>

namespace testing_support {

namespace {

// The item must exist already. The call replaces the whole set of settable attributes, so one such
// as read-only does not survive it.
void hide(const TemporaryFolder& folder, const std::string& name) {
    if (!::SetFileAttributesW(std::filesystem::path(folder.at(name)).c_str(),
                              FILE_ATTRIBUTE_HIDDEN)) {
        throw std::runtime_error("cannot hide " + name);
    }
}

}  // namespace

// Windows hides by attribute and not by name, so the name stays as it was given.
std::string hiddenName(const std::string& name) {
    return name;
}

std::string writeHiddenFile(const TemporaryFolder& folder, const std::string& name,
                            const std::string& content) {
    // Written first, because the attribute can only be set on a file that is there.
    folder.writeFile(name, content);
    hide(folder, name);
    return name;
}

std::string makeHiddenFolder(const TemporaryFolder& folder, const std::string& name) {
    folder.makeFolder(name);
    hide(folder, name);
    return name;
}

bool isHidden(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(std::filesystem::path(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass for a hidden one.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

}  // namespace testing_support
