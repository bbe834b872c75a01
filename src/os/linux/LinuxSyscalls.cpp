// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/linux/LinuxSyscalls.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <cstdio>

namespace os {

// Fills the table with the C library's own calls and the kernel's paths; cloning alone needs a
// wrapper, being an ioctl that takes its range in a struct.
LinuxSyscalls LinuxSyscalls::Real() {
    return {.renameat2 = ::renameat2,
            .syncFileRange = ::sync_file_range,
            .cloneRange =
                [](int to, int from, off_t fromOffset, off_t count, off_t toOffset) {
                    // The ioctl goes to the destination, the source travelling in the struct. A
                    // length of 0 means up to the source's end, so a count of 0 does not clone
                    // nothing.
                    file_clone_range range{.src_fd = from,
                                           .src_offset = static_cast<__u64>(fromOffset),
                                           .src_length = static_cast<__u64>(count),
                                           .dest_offset = static_cast<__u64>(toOffset)};
                    return ::ioctl(to, FICLONERANGE, &range);
                },
            .mountTable = "/proc/self/mountinfo",
            .labelFolder = "/dev/disk/by-label",
            .lockTable = "/proc/locks"};
}

}  // namespace os
