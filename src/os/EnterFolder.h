// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace os {

/// Makes `path` the process's current directory, however long it is: a path longer than the
/// system takes in one call is entered a run of folders at a time. When that fails half-way,
/// the current directory is returned to the folder it was before. False with GetLastError() on
/// failure.
bool EnterFolder(const std::string& path);

}  // namespace os
