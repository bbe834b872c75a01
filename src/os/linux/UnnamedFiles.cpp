// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/UnnamedFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "os/posix/PathAt.h"
#include "os/posix/Syscalls.h"

namespace os {

namespace {

// File systems without unnamed files refuse them in one of these ways.
bool UnnamedFilesUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

int OpenUnnamedFile(const std::string& folder, UniqueDescriptor& file) {
    const PathAt at(folder);
    if (at.Error() != 0) {
        return at.Error();
    }
    const int fd =
        SyscallsInForce().openat(at.Folder(), at.Name(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0) {
        return UnnamedFilesUnsupported(errno) ? 0 : errno;
    }
    file.Reset(fd);
    return 0;
}

// Kernels before 6.10 refuse to link a descriptor itself for a user without the right to search
// every folder; its entry in /proc they allow.
int LinkUnnamedFile(int fd, const std::string& path) {
    const PathAt at(path);
    if (at.Error() != 0) {
        return at.Error();
    }
    if (SyscallsInForce().linkat(fd, "", at.Folder(), at.Name(), AT_EMPTY_PATH) == 0) {
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    const std::string entry = "/proc/self/fd/" + std::to_string(fd);
    return SyscallsInForce().linkat(AT_FDCWD, entry.c_str(), at.Folder(), at.Name(),
                                    AT_SYMLINK_FOLLOW) == 0
               ? 0
               : errno;
}

}  // namespace os
