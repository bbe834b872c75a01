// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "support/app/Browsing.h"
#include "support/posix/RefusedFolder.h"

// Entering the folder `relative` of the test's own fails with `error` until the case's failure
// is shown.
inline void refuse(Browsing& t, const std::string& relative, int error) {
    t.fault = std::make_shared<testing_support::RefusedFolder>(t.at(relative), error);
}
