// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FillingDisk.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "os/posix/Syscalls.h"

namespace testing_support {

// The disk's state, which the layer's writes change from the thread it writes on.
struct FillingDisk::Seam {
    std::atomic<std::size_t> roomLeft;
    int failure;
    std::atomic<int> refused = 0;
    os::ScopedSyscalls restore;  // the real calls are back before the state goes
};

FillingDisk::FillingDisk(std::size_t room, int reason) : seam_(std::make_unique<Seam>()) {
    seam_->roomLeft = room;
    seam_->failure = reason;
    os::SyscallsInForce().write = [disk = seam_.get()](int fd, const void* buffer,
                                                       std::size_t count) -> ssize_t {
        const std::size_t room = disk->roomLeft;
        if (room == 0) {
            ++disk->refused;
            errno = disk->failure;
            return -1;
        }
        const ssize_t n = ::write(fd, buffer, std::min(count, room));
        disk->roomLeft -= static_cast<std::size_t>(std::max<ssize_t>(n, 0));
        return n;
    };
}

FillingDisk::~FillingDisk() = default;

int FillingDisk::Refused() const {
    return seam_->refused;
}

void FillingDisk::MoveNothing() {
    os::SyscallsInForce().write = [](int, const void*, std::size_t) -> ssize_t { return 0; };
}

}  // namespace testing_support
