// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A folder opened only to reach what lies in it, as a path through it is followed: with the
// right to search it alone, as a path needs, not to read it. How is the system's own (Linux's
// O_PATH, linux/SearchOnlyOpen.cpp).

namespace os {

/// Opens the folder `path`, relative to the folder `at` (AT_FDCWD for the current directory),
/// to search it. Returns the descriptor, or -1 with errno.
int OpenFolderToSearch(int at, const char* path);

}  // namespace os
