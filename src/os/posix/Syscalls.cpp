#include "os/posix/Syscalls.h"

#include <unistd.h>

namespace os {

namespace {

constexpr Syscalls realSyscalls{
    ::read, ::write, ::close, ::chdir, "/proc/self/mountinfo", "/dev/disk/by-label"};

}  // namespace

Syscalls& syscalls() {
    static Syscalls inForce = realSyscalls;
    return inForce;
}

ScopedSyscalls::ScopedSyscalls() : saved_(syscalls()) {}

ScopedSyscalls::~ScopedSyscalls() {
    syscalls() = saved_;
}

}  // namespace os
