#pragma once

// The system calls the os layer makes where a test needs to make them fail on demand (a read
// failing half-way, a full disk, a folder that cannot be entered, a volume that comes and goes,
// a file system without unnamed files, a rename or a change of permissions refused). Production
// code never changes them.
// Handles may call them from a worker thread of their own: change them only while no handle
// is open. renameat2 and the two paths are Linux's own, used by linux/ alone.

#include <sys/types.h>

namespace os {

struct Syscalls {
    ssize_t (*read)(int fd, void* buffer, size_t count);
    ssize_t (*write)(int fd, const void* buffer, size_t count);
    int (*close)(int fd);
    int (*chdir)(const char* path);
    int (*openat)(int folder, const char* path, int flags, mode_t mode);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to,
                     unsigned flags);
    int (*fchmod)(int fd, mode_t mode);
    /// The kernel's mount table, and the folder of links that name volumes by their labels.
    /// Tests point them at files of their own to make volumes appear, change or vanish.
    const char* mountTable;
    const char* labelFolder;
};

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
