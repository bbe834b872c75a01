// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a path leads: the file a replacement is to take the place of, where the path names a
// link, is the file it leads to, whatever the length of the path.

#include <string>

namespace os {

/// The folder of `path`: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

/// The file the link `path` leads to, through links to links; `path` itself where it is no link,
/// or its links lead nowhere or go round.
std::string ResolveLink(const std::string& path);

}  // namespace os
