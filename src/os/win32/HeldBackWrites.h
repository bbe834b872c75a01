// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// WriteFile holds the bytes written through a handle of CreateFileA back in a block of the
// handle's own until the block is full. Code of this layer that hands such a handle to the
// system's own calls (to flush, rename or measure the file) has the bytes written first, so that
// the system sees every one of them.

#include "os/FileApi.h"

namespace os::win32 {

/// Writes what is held back for `file`. Returns 0, or the reason that write or an earlier one
/// failed, which the next WriteFile would report. 0 for a handle with nothing held back and for
/// one not opened through CreateFileA.
int WriteHeldBackBytes(File file);

}  // namespace os::win32
