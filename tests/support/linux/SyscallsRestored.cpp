// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/posix/SyscallsRestored.h"

#include "os/linux/LinuxSyscalls.h"
#include "os/posix/Syscalls.h"

namespace testing_support {

// Holds the scoped objects of the POSIX calls and of Linux's own together, from the constructor
// until the destructor lets both go.
struct SyscallsRestored::Saved {
    os::ScopedSyscalls posix;
    os::ScopedLinuxSyscalls linuxOwn;
};

SyscallsRestored::SyscallsRestored() : saved_(std::make_unique<Saved>()) {}

SyscallsRestored::~SyscallsRestored() = default;

}  // namespace testing_support
