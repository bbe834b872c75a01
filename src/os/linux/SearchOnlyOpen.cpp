// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/SearchOnlyOpen.h"

#include <fcntl.h>

#include "os/posix/Syscalls.h"

namespace os {

int OpenFolderToSearch(int at, const char* path) {
    return SyscallsInForce().openat(at, path, O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
}

}  // namespace os
