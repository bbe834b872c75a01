// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Paths as this system writes them.

#include <string>
#include <vector>

namespace os {

/// `name` inside `folder`, with one separator between them.
std::string JoinPath(const std::string& folder, const std::string& name);

/// The names of the folders from `root` down to `path`, which lies on the drive of that root:
/// "/media/usb", "/media/usb/a/b" gives {"a", "b"}; "C:\", "C:\a\b" gives {"a", "b"}.
std::vector<std::string> FoldersBelow(const std::string& root, const std::string& path);

/// True when both paths name one folder as this system compares names: exactly where letter
/// case tells names apart, ignoring it where it does not.
bool SamePath(const std::string& a, const std::string& b);

/// The last name of a path: its file name without the folders before it.
std::string FileNameOf(const std::string& path);

}  // namespace os
