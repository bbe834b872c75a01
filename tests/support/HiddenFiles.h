// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "support/TemporaryFolder.h"

// Files hidden as the system hides them: by a leading "." in the name on POSIX, by the hidden
// attribute on Windows.

namespace testing_support {

/// The name a hidden file of the name `name` has: "." and `name` on POSIX, `name` on Windows.
std::string hiddenName(const std::string& name);

/// Writes `content` to a hidden file of the name `name` in `folder`; returns the name it has
/// (see hiddenName).
std::string writeHiddenFile(const TemporaryFolder& folder, const std::string& name,
                            const std::string& content);

/// Makes a hidden folder of the name `name` in `folder`; returns the name it has.
std::string makeHiddenFolder(const TemporaryFolder& folder, const std::string& name);

/// True when what stands at `path` is hidden.
bool isHidden(const std::string& path);

}  // namespace testing_support
