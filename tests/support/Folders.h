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

/// `path`, written with "/", as the system writes paths.
std::string nativePath(const std::string& path);

}  // namespace testing_support
