// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/Syscalls.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace os {

// Fills the table of system calls with the C library's functions, along with the paths where Linux
// keeps its mount table and its disk labels. Calls that need their arguments adapted go through
// small lambdas. The initialisers must stay in the order in which the struct declares its fields.
Syscalls RealSyscalls() {
    return {.read = ::read,
            .write = ::write,
            .close = ::close,
            .chdir = ::chdir,
            // The library's openat takes its mode as a variable argument.
            .openat = [](int folder, const char* path, int flags,
                         mode_t mode) { return ::openat(folder, path, flags, mode); },
            .linkat = ::linkat,
            .renameat2 = ::renameat2,
            .fchmod = ::fchmod,
            .fdatasync = ::fdatasync,
            .fsync = ::fsync,
            .syncFileRange = ::sync_file_range,
            .cloneRange =
                [](int to, int from, off_t fromOffset, off_t count, off_t toOffset) {
                    // A `count` of 0 asks for everything from `fromOffset` to the end of the
                    // source, not for nothing.
                    file_clone_range range{.src_fd = from,
                                           .src_offset = static_cast<__u64>(fromOffset),
                                           .src_length = static_cast<__u64>(count),
                                           .dest_offset = static_cast<__u64>(toOffset)};
                    // The call is made on the destination, the source travelling inside `range`; a
                    // failure gives -1 with the reason in errno.
                    return ::ioctl(to, FICLONERANGE, &range);
                },
            .mountTable = "/proc/self/mountinfo",
            .labelFolder = "/dev/disk/by-label"};
}

}  // namespace os
