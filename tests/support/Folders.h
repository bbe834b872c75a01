// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// What tests read of folders, through the standard library rather than the layer under test.

namespace testing_support {

/// The process's current directory.
std::string currentDirectory();

/// The names of everything in `folder`, sorted by their bytes.
std::vector<std::string> namesIn(const std::string& folder);

/// Writes or reads the file `name` of the current directory by its bare name, where a test's own
/// path to it may be too long for the system. A file that cannot be read reads as "(missing)".
void writeFileHere(const std::string& name, const std::string& content);
std::string readFileHere(const std::string& name);

/// `path`, written with "/", as the system writes paths.
std::string nativePath(const std::string& path);

}  // namespace testing_support
