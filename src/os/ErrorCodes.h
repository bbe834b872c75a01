// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a failed call's code means to the browser, whose errors are reported by a small set of
// codes: 2 file not found, 3 invalid path, 4 too many open files, 5 access denied, 21 not ready.

namespace os {

/// The browser's I/O error code for a code that GetLastError() returned: the known meanings by
/// their codes, any other code unchanged.
int InOutErrorCode(int lastError);

}  // namespace os
