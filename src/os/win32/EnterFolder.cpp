// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/EnterFolder.h"

#include "os/CurrentDirectory.h"

namespace os {

// The system enters a path of any length in one call, given the long-path prefix, and a failed
// call leaves the current directory as it was.
bool EnterFolder(const std::string& path) {
    return SetCurrentDirectoryA(path);
}

}  // namespace os
