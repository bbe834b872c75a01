// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether two names lead to one file, as the layer tells files apart (os::IdentityOf).

#include <string>

#include "os/FileIdentity.h"

namespace testing_support {

/// True when both names lead to one and the same existing file, through links and hard links.
inline bool sameFile(const std::string& a, const std::string& b) {
    const auto first = os::IdentityOf(a);
    return first && first == os::IdentityOf(b);
}

}  // namespace testing_support
