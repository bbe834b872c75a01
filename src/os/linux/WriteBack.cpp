// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/WriteBack.h"

#include <fcntl.h>

#include "os/linux/LinuxSyscalls.h"

namespace os {

void StartWriteBack(int fd, off_t offset, off_t count) {
    LinuxSyscallsInForce().syncFileRange(fd, offset, count, SYNC_FILE_RANGE_WRITE);
}

}  // namespace os
