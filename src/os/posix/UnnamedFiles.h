// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Files that have no name until they are given one, so that a writer killed in mid-write leaves
// nothing behind. Having them is the system's own (Linux's O_TMPFILE, linux/UnnamedFiles.cpp);
// where a folder's file system has none, the replacement file writes into a named one instead.

#include <string>

#include "os/posix/UniqueDescriptor.h"

namespace os {

/// Opens an unnamed file in `folder` for reading and writing. Returns 0 with `file` the open
/// file, or with `file` left empty where the folder's file system has no unnamed files; else the
/// system's error.
int OpenUnnamedFile(const std::string& folder, UniqueDescriptor& file);

/// Gives the unnamed file `fd` the name `path`. Returns 0; EEXIST where a file has that name,
/// which a name given so cannot replace; or the system's error.
int LinkUnnamedFile(int fd, const std::string& path);

}  // namespace os
