// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system calls the os layer makes where a test needs to make them fail on demand (a read
// failing half-way, a full disk, a folder that cannot be entered, a volume that comes and goes,
// a file system without unnamed files, a rename, a change of permissions, a sync or a clone
// refused), or to see in what order they come. Production code never changes them.
// Handles may call them from a worker thread of their own: change them only while no handle
// is open. renameat2, syncFileRange, cloneRange and the two paths are Linux's own, used by linux/
// alone; the table of the real calls is the system's (linux/Syscalls.cpp).

#include <sys/types.h>

#include <functional>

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
    std::function<int(int fromFolder, const char* from, int toFolder, const char* to,
                      unsigned flags)>
        renameat2;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd)> fdatasync;
    std::function<int(int fd)> fsync;
    std::function<int(int fd, off_t offset, off_t count, unsigned flags)> syncFileRange;
    /// Shares `count` bytes of `from` at `fromOffset` into `to` at `toOffset` (FICLONERANGE).
    std::function<int(int to, int from, off_t fromOffset, off_t count, off_t toOffset)> cloneRange;
    /// The kernel's mount table, and the folder of links that name volumes by their labels.
    /// Tests point them at files of their own to make volumes appear, change or vanish.
    const char* mountTable;
    const char* labelFolder;
};

/// The system's own calls, which are in force until a test changes them.
Syscalls RealSyscalls();

/// The calls in force.
Syscalls& SyscallsInForce();

/// Restores the real calls when it goes out of scope; tests change fields of SyscallsInForce()
/// while one is alive.
class ScopedSyscalls {
  public:
    ScopedSyscalls();
    ~ScopedSyscalls();
    ScopedSyscalls(const ScopedSyscalls&) = delete;
    ScopedSyscalls& operator=(const ScopedSyscalls&) = delete;

  private:
    Syscalls saved_;
};

}  // namespace os
