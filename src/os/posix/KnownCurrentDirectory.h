// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The path of the current directory, kept where it is longer than one call of the system takes.
// The system reports such a path only by reading every folder above it in turn (getcwd's way when
// the kernel's own answer does not fit), which in a deep tree costs hundreds of opens, and fails
// where a folder above may be searched but not read. The folder list steps from a folder whose
// path is known to one below or above it, whose path is known then too.

#include <optional>
#include <string>

namespace os {

/// Keeps `path` as the current directory's own: its path as the system would report it, without
/// links, "." or "..".
void RememberCurrentDirectory(const std::string& path);

/// The path kept, while it still leads to the current directory.
std::optional<std::string> KnownCurrentDirectory();

}  // namespace os
