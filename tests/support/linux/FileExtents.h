// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a file's bytes lie on the disk, as the file system's map of its extents (FIEMAP) says.
// The benchmark's count of new blocks reads it too.

#include <cstdint>
#include <optional>
#include <string>

namespace testing_support {

/// The bytes of a file's extents, once it is written to the disk: those in blocks it shares
/// with other files, and those in blocks of its own.
struct FileExtents {
    std::uint64_t shared = 0;
    std::uint64_t own = 0;
};

/// The extents of the file `path`, written to the disk first: nothing where the file system keeps
/// no map of extents (tmpfs); throws where the map cannot be read.
std::optional<FileExtents> extentsOf(const std::string& path);

}  // namespace testing_support
