// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SystemNames.h"

namespace testing_support {

bool letterCaseTellsNamesApart() {
    return false;
}

// A device's name means the device in every folder.
std::string deviceName() {
    return "NUL";
}

}  // namespace testing_support
