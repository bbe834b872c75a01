// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DeepFolders.h"

#include <limits.h>

#include "support/posix/NestedFolders.h"

namespace testing_support {

std::size_t pathLimit() {
    return PATH_MAX;
}

std::string makeDeepFolders() {
    return makeNestedFolders(std::string(200, 'd'), 25);  // about 5000 characters
}

}  // namespace testing_support
