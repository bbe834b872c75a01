// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The bytes of the blocks the file `path` holds on its disk for itself alone: its extents that
/// the file system does not flag as shared with another file (FIEMAP), once written to the disk,
/// since a file system may give a file its blocks only then. df may not show them: btrfs frees
/// and counts space late. Nothing where the file system keeps no map of extents (tmpfs, whose
/// files share nothing); quits the benchmark where the map cannot be read.
std::optional<std::uintmax_t> newBlockBytes(const std::string& path);
