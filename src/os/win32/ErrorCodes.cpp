// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ErrorCodes.h"

namespace os {

// The browser's codes are this system's own.
int InOutErrorCode(int lastError) {
    return lastError;
}

}  // namespace os
