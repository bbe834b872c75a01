// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Handles for the layer's own code: opened with their reasons returned, and of descriptors
// opened otherwise than through CreateFileA, such as unnamed files.

#include <cstdint>
#include <string>

#include "os/FileApi.h"

namespace os {

/// As CreateFileA, for the layer's own code: returns 0 with `handle` the file opened, or the
/// system's reason, without setting the last error.
int OpenHandle(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t shareMode,
               std::uint32_t creationDisposition, File& handle);

/// A handle of `fd`, an open regular file, under the sharing rules CreateFileA applies to
/// `desiredAccess` and `shareMode`. The handle owns the descriptor: a failure closes it too.
/// Returns 0 with `handle`, or the system's reason (EBUSY where another handle's sharing forbids
/// it), without setting the last error.
int HandleForDescriptor(int fd, std::uint32_t desiredAccess, std::uint32_t shareMode, File& handle);

/// From its next write on, what `handle` writes is handed on to the device as it is written,
/// without waiting: for a file that is to be synced once complete, so that the sync finds little
/// left to write. A file that is not synced is left for the system to write in its own time, as
/// the system's own copy leaves one.
void WriteBackAsWritten(File handle);

/// The descriptor behind an open handle; -1 with GetLastError() EBADF for any other.
int DescriptorOf(File handle);

}  // namespace os
