// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SystemNames.h"

namespace testing_support {

bool letterCaseTellsNamesApart() {
    return true;
}

std::string deviceName() {
    return "/dev/null";
}

}  // namespace testing_support
