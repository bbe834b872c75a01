// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Asking the file system to share blocks of one file with another instead of copying them. How
// it is asked is each system's own (Linux's FICLONERANGE, linux/BlockClone.cpp); a system that
// cannot be asked refuses every request, and its files are copied.

#include <sys/types.h>

namespace os {

/// Makes `count` bytes of `to` from `toOffset` the bytes of `from` from `fromOffset`, sharing
/// their blocks. Offsets and count are whole blocks of the file system. Returns 0, or the
/// system's code for why not; after a failure, part of the range may have been shared already.
int CloneBlocks(int from, off_t fromOffset, int to, off_t toOffset, off_t count);

}  // namespace os
