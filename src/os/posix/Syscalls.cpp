#include "os/posix/Syscalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace os {

namespace {

// The library's openat takes its mode as a variable argument, which a pointer cannot hold.
int OpenAt(int folder, const char* path, int flags, mode_t mode) {
    return ::openat(folder, path, flags, mode);
}

constexpr Syscalls realSyscalls{.read = ::read,
                                .write = ::write,
                                .close = ::close,
                                .chdir = ::chdir,
                                .openat = OpenAt,
                                .linkat = ::linkat,
                                .renameat2 = ::renameat2,
                                .fchmod = ::fchmod,
                                .mountTable = "/proc/self/mountinfo",
                                .labelFolder = "/dev/disk/by-label"};

}  // namespace

Syscalls& SyscallsInForce() {
    static Syscalls inForce = realSyscalls;
    return inForce;
}

ScopedSyscalls::ScopedSyscalls() : saved_(SyscallsInForce()) {}

ScopedSyscalls::~ScopedSyscalls() {
    SyscallsInForce() = saved_;
}

}  // namespace os
