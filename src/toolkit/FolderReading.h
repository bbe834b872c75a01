// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "toolkit/NameList.h"

namespace toolkit {

/// One reading of a folder, handed from the folder list to the file list within one change of
/// folder (and at start-up, within the form's creation), so that the folder is read once for
/// both: the names of the files the file list may show, regular files and links to them that are
/// not hidden. Whatever else the folder holds the folder list has taken already, or needs not.
/// The file list takes the names out of it; a reading taken names no folder any more, so that
/// nothing else takes it for the folder's.
struct FolderReading {
    std::string folder;  // as the system reported it when it became current; empty once taken
    NameList files;
};

}  // namespace toolkit
