// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/joiner/StopWellUnderWay.h"

#include <unistd.h>

#include <cerrno>

#include "os/posix/Syscalls.h"

namespace testing_support {

struct StopWellUnderWay::Seam {
    explicit Seam(std::int64_t bytes) : reads(bytes) {}

    ReadsUnderWay reads;
    os::ScopedSyscalls restore;  // the real calls are back before the count goes
};

StopWellUnderWay::StopWellUnderWay(std::int64_t bytes) : seam_(std::make_unique<Seam>(bytes)) {
    os::SyscallsInForce().read = [reads = &seam_->reads](int fd, void* buffer, size_t count) {
        reads->Before();
        const ssize_t read = ::read(fd, buffer, count);
        const int reason = errno;  // the stop writes and reads between
        reads->After(read);
        errno = reason;
        return read;
    };
}

StopWellUnderWay::~StopWellUnderWay() = default;

}  // namespace testing_support
