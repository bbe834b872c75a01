// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/BlockClone.h"

#include <cerrno>

#include "os/linux/LinuxSyscalls.h"

namespace os {

// Shares blocks between two files through the call table, whose cloneRange takes the destination
// descriptor first but its offset last; gives 0 or the errno.
int CloneBlocks(int from, off_t fromOffset, int to, off_t toOffset, off_t count) {
    return LinuxSyscallsInForce().cloneRange(to, from, fromOffset, count, toOffset) == 0 ? 0
                                                                                         : errno;
}

}  // namespace os
