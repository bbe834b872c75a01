// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Folders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

// Wraps the standard library's file calls so that tests can check folders and contents without the
// layer under test.
std::string currentDirectory() {
    return std::filesystem::current_path().string();
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The iterator's order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

void writeFileHere(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of this statement, which flushes the content.
    std::ofstream(name, std::ios::binary) << content;
}

std::string readFileHere(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // The stream's state tells a failed open from an empty file, which reads as "".
    return in ? content.str() : "(missing)";
}

std::string nativePath(const std::string& path) {
    // Turns "a/b" into "a\b" on Windows and changes nothing on POSIX.
    return std::filesystem::path(path).make_preferred().string();
}

}  // namespace testing_support
