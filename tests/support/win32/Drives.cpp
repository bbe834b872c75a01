// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Drives.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>

// After the headers whose names its macros would replace.
#include <windows.h>

namespace testing_support {

// The system writes a drive's letter in upper case; a path may have been given either.
std::string driveOf(const std::string& path) {
    std::string root = std::filesystem::path(path).root_path().string();
    if (root.size() == 3 && root[1] == ':') {
        root[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
    }
    return root;
}

// Letters are given from A on, so the last ones are the likeliest free.
std::string rootWithoutADrive(const TemporaryFolder&) {
    const DWORD inUse = ::GetLogicalDrives();
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        if ((inUse & (1u << (letter - 'A'))) == 0) {
            return {letter, ':', '\\'};
        }
    }
    throw std::runtime_error("every letter has a drive");
}

}  // namespace testing_support
