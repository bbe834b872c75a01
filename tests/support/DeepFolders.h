// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

/// The length from which on a path is too long for one call of the system: PATH_MAX on POSIX,
/// MAX_PATH on Windows (where the long-path prefix takes it further).
std::size_t pathLimit();

/// Makes folders nested in the current directory, each entered as it is made, until their path
/// is longer than pathLimit() by some hundreds of characters; under Wine, whose paths are POSIX
/// paths, it stays well below the POSIX limit. The deepest is the current directory afterwards.
/// Returns the path from the starting folder down to it, as the system writes paths; throws when
/// a folder cannot be made or entered.
std::string makeDeepFolders();

}  // namespace testing_support
