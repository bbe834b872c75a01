// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "os/DirectorySearch.h"

namespace toolkit {

/// One reading of a folder's entries, handed from the folder list to the file list within one
/// change of folder, so that the folder is read once for both.
struct FolderReading {
    std::string folder;  // as the system reported it when it became current
    std::vector<os::DirectoryEntry> entries;
};

}  // namespace toolkit
