// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starting the device's write of bytes a file was just given, without waiting for it, so that a
// sync that follows finds most of them there already instead of writing them all then. How it is
// asked is each system's own (Linux's sync_file_range, linux/WriteBack.cpp); a system that cannot
// be asked would start nothing, and the sync would write it all.

#include <sys/types.h>

namespace os {

/// Asks the system to start writing `count` bytes of `fd` from `offset` to its device. Only a
/// wish: whatever fails shows in the sync that follows.
void StartWriteBack(int fd, off_t offset, off_t count);

}  // namespace os
