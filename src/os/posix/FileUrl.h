// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>
#include <string>

namespace os {

/// The file URL of `path`: resolved against the current directory when relative, with every
/// byte of the name kept, so that no name can be read as an option or a web address. Empty,
/// with GetLastError(), when a relative name cannot be resolved (see GetFullPathNameA).
QUrl FileUrlForPath(const std::string& path);

}  // namespace os
