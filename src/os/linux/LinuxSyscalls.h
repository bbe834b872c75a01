// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Linux's own calls and files that the os layer reaches through a table, as it reaches the POSIX
// ones (posix/Syscalls.h), so that a test can make a rename, a clone or an early write-back fail
// or see it come, and put files of its own in the place of the kernel's tables.

#include <sys/types.h>

#include <functional>

#include "os/CallTable.h"

namespace os {

struct LinuxSyscalls {
    std::function<int(int fromFolder, const char* from, int toFolder, const char* to,
                      unsigned flags)>
        renameat2;
    std::function<int(int fd, off_t offset, off_t count, unsigned flags)> syncFileRange;
    /// Shares `count` bytes of `from` at `fromOffset` into `to` at `toOffset` (FICLONERANGE).
    std::function<int(int to, int from, off_t fromOffset, off_t count, off_t toOffset)> cloneRange;
    /// The kernel's mount table, the folder of links that name volumes by their labels, and its
    /// table of the locks processes hold. Tests point them at files of their own to make volumes
    /// appear, change or vanish, or locks go unlisted.
    const char* mountTable;
    const char* labelFolder;
    const char* lockTable;

    /// The system's own.
    static LinuxSyscalls Real();
};

inline LinuxSyscalls& LinuxSyscallsInForce() {
    return CallsInForce<LinuxSyscalls>();
}
using ScopedLinuxSyscalls = ScopedCalls<LinuxSyscalls>;

}  // namespace os
