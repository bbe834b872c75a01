#include "support/posix/FullDisk.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "os/posix/Syscalls.h"

namespace testing_support {

namespace {

// The layer writes from a thread of its own.
std::atomic<std::size_t> roomLeft;
std::atomic<int> refused;

}  // namespace

void fillTheDiskAfter(std::size_t room) {
    roomLeft = room;
    refused = 0;
    os::SyscallsInForce().write = [](int fd, const void* buffer, std::size_t count) -> ssize_t {
        const std::size_t room = roomLeft;
        if (room == 0) {
            ++refused;
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ::write(fd, buffer, std::min(count, room));
        roomLeft -= static_cast<std::size_t>(std::max<ssize_t>(n, 0));
        return n;
    };
}

int writesTheFullDiskRefused() {
    return refused;
}

}  // namespace testing_support
