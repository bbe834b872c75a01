// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Drives.h"

namespace testing_support {

std::string rootWithoutADrive(const TemporaryFolder& folder) {
    folder.makeFolder("unmounted");
    return folder.at("unmounted");
}

}  // namespace testing_support
