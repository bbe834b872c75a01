// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Where the systems name files differently.

namespace testing_support {

/// True where letter case tells two names apart (POSIX), false where it does not (Windows).
bool letterCaseTellsNamesApart();

/// The name of a device that is always there and is no file: "/dev/null", "NUL".
std::string deviceName();

}  // namespace testing_support
