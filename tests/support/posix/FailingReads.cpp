// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FailingReads.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "os/posix/Syscalls.h"

namespace testing_support {

// Stands in for the read system call: reads reach the real one until a budget of bytes is spent,
// then fail with the chosen errno. The replacement works through a plain pointer to this state.
struct FailingReads::Seam {
    std::size_t roomLeft;
    int failure;
    os::ScopedSyscalls restore;  // the real calls are back before the state goes
};

FailingReads::FailingReads(std::size_t room, int reason) : seam_(std::make_unique<Seam>()) {
    seam_->roomLeft = room;
    seam_->failure = reason;
    os::SyscallsInForce().read = [reads = seam_.get()](int fd, void* buffer,
                                                       std::size_t count) -> ssize_t {
        if (reads->roomLeft == 0) {
            errno = reads->failure;
            return -1;
        }
        // With 10 bytes left, a request for 64 becomes one for 10; a failed read's -1 counts as 0.
        const ssize_t n = ::read(fd, buffer, std::min(count, reads->roomLeft));
        reads->roomLeft -= static_cast<std::size_t>(std::max<ssize_t>(n, 0));
        return n;
    };
}

FailingReads::~FailingReads() = default;

}  // namespace testing_support
