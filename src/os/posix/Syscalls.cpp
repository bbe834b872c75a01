// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/Syscalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

Syscalls Syscalls::Real() {
    return {.read = ::read,
            .write = ::write,
            .close = ::close,
            .chdir = ::chdir,
            // The library's openat takes its mode as a variable argument.
            .openat = [](int folder, const char* path, int flags,
                         mode_t mode) { return ::openat(folder, path, flags, mode); },
            .linkat = ::linkat,
            .fchmod = ::fchmod,
            .fdatasync = ::fdatasync,
            .fsync = ::fsync};
}

}  // namespace os
