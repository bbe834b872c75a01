// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The POSIX calls the os layer makes where a test needs to make them fail on demand (a read
// failing half-way, a full disk, a folder that cannot be entered, a file system without unnamed
// files, a change of permissions, a sync refused), or to see in what order they come. Production
// code never changes them. Handles may call them from a worker thread of their own: change them
// only while no handle is open. Linux's own calls stand in linux/LinuxSyscalls.h.

#include <sys/types.h>

#include <functional>

#include "os/CallTable.h"

namespace os {

// Each call may be any callable, so that a fake keeps its own state: a count of calls, the sizes
// it saw, when it fails.
struct Syscalls {
    std::function<ssize_t(int fd, void* buffer, size_t count)> read;
    std::function<ssize_t(int fd, const void* buffer, size_t count)> write;
    std::function<int(int fd)> close;
    std::function<int(const char* path)> chdir;
    std::function<int(int folder, const char* path, int flags, mode_t mode)> openat;
    std::function<int(int fromFolder, const char* from, int toFolder, const char* to, int flags)>
        linkat;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd)> fdatasync;
    std::function<int(int fd)> fsync;

    /// The system's own.
    static Syscalls Real();
};

inline Syscalls& SyscallsInForce() {
    return CallsInForce<Syscalls>();
}
using ScopedSyscalls = ScopedCalls<Syscalls>;

}  // namespace os
