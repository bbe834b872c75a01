#pragma once

// One reading of a folder serves both controls that show it: the folder list reads the folder
// for its sub-folders and keeps the reading; the file list, brought to the same folder straight
// after, takes it over instead of reading the folder a second time.

#include <vector>

#include "os/DirectorySearch.h"

namespace os {

/// Lists the current directory as ListDirectory does and keeps the listing for
/// TakeCurrentDirectoryListing. Returns the kept entries; none when the folder cannot be read.
const std::vector<DirectoryEntry>& ListCurrentDirectoryAndKeep();

/// The entries of the current directory. The listing kept last is taken over, once, when it is
/// of this very folder, the folder has not changed since (same device and inode, same
/// modification and status-change times) and it is less than half a second old; otherwise the
/// folder is read.
std::vector<DirectoryEntry> TakeCurrentDirectoryListing();

}  // namespace os
