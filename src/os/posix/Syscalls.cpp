// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/Syscalls.h"

namespace os {

Syscalls& SyscallsInForce() {
    // Never destroyed: a handle still open at exit writes what it held back through it.
    static Syscalls* const inForce = new Syscalls(RealSyscalls());
    return *inForce;
}

ScopedSyscalls::ScopedSyscalls() : saved_(SyscallsInForce()) {}

ScopedSyscalls::~ScopedSyscalls() {
    SyscallsInForce() = saved_;
}

}  // namespace os
