// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace os {

/// The process's current directory as the system reports it; empty with GetLastError() on
/// failure, as when the folder has been removed.
std::string GetCurrentDirectoryA();

/// Makes `path` the process's current directory; false with GetLastError() on failure.
bool SetCurrentDirectoryA(const std::string& path);

}  // namespace os
