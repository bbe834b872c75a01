// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A writer that is killed, crashes or loses its power in mid-write cannot remove its temporary
// file. Every temporary file is held by its writer, as only a live process can hold a file, for
// as long as it has that name; so one that no one holds was abandoned.

#include <string>

namespace os {

/// Removes from `folder` the temporary files named `namePrefix` and a random suffix (see
/// TemporaryNames.h) that their writers abandoned: regular files of this user's that no one
/// holds. Never follows a link and never removes anything else, whatever its name: not a file
/// another process holds, on this machine or, as far as the file system's locks reach, on
/// another; not a folder, a link or a file of another name or owner. Failures are ignored: what
/// cannot be removed now is tried again next time.
void RemoveAbandonedTemporaryFiles(const std::string& folder, const std::string& namePrefix);

}  // namespace os
