// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Opening a handle of this layer's by a path that the layer's own code has in the system's form
// already (SystemPath.h), as CreateFileA opens one by the program's name for it.

#include <cstdint>
#include <string>

#include "os/FileApi.h"

namespace os::win32 {

/// As CreateFileA, for `path` as SystemPath gives it: returns 0 with `file` the handle, or the
/// system's reason for the failure.
int OpenSystemFile(const std::wstring& path, std::uint32_t desiredAccess, std::uint32_t shareMode,
                   void* securityAttributes, std::uint32_t creationDisposition,
                   std::uint32_t flagsAndAttributes, File templateFile, File& file);

}  // namespace os::win32
