// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which files the processes of this machine hold locks on, as the system's table of locks tells
// without opening them. Where a file system gives up a writer's stream for any other open of its
// file (gvfsd-fuse keeps one stream a file), only such a table tells of a live writer safely.
// The table is each system's own (Linux's /proc/locks, linux/LockTable.cpp).

#include <sys/types.h>

#include <optional>
#include <set>
#include <utility>

namespace os {

/// Files by their device and inode numbers.
using FileIds = std::set<std::pair<dev_t, ino_t>>;

/// The files that processes of this machine hold locks on; none known where the table cannot be
/// read.
std::optional<FileIds> FilesLockedHere();

}  // namespace os
