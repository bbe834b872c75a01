#include "support/FillingDisk.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "os/posix/Syscalls.h"

namespace testing_support {

namespace {

// The seam takes plain functions, and the layer writes from a thread of its own: the disk's state
// is the one disk's there is at a time.
std::atomic<std::size_t> roomLeft;
std::atomic<int> failure;
std::atomic<int> refused;

ssize_t WriteWhileThereIsRoom(int fd, const void* buffer, std::size_t count) {
    const std::size_t room = roomLeft;
    if (room == 0) {
        ++refused;
        errno = failure;
        return -1;
    }
    const ssize_t n = ::write(fd, buffer, std::min(count, room));
    roomLeft -= static_cast<std::size_t>(std::max<ssize_t>(n, 0));
    return n;
}

}  // namespace

struct FillingDisk::Seam {
    os::ScopedSyscalls restore;
};

FillingDisk::FillingDisk(std::size_t room, int reason) : seam_(std::make_unique<Seam>()) {
    roomLeft = room;
    failure = reason;
    refused = 0;
    os::SyscallsInForce().write = WriteWhileThereIsRoom;
}

FillingDisk::~FillingDisk() = default;

int FillingDisk::Refused() const {
    return refused;
}

void FillingDisk::MoveNothing() {
    os::SyscallsInForce().write = [](int, const void*, std::size_t) -> ssize_t { return 0; };
}

}  // namespace testing_support
