// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Giving a file another name, for the layer's own code and for MoveFileExA. POSIX's rename always
// replaces; one that must not replace, refused by the system itself rather than after a look that
// another process could overtake, is each system's own (Linux's renameat2, linux/MoveFile.cpp).

#include <string>

namespace os {

/// Gives the file `from` the name `to`, both paths of any length: replacing a file there where
/// `replace`, else refusing with EEXIST. Returns 0 or the system's reason, without setting the
/// last error.
int RenameFile(const std::string& from, const std::string& to, bool replace);

}  // namespace os
