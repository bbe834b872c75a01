// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>

#include <cerrno>
#include <cstdio>  // RENAME_NOREPLACE

#include "os/FileApi.h"
#include "os/posix/Syscalls.h"

namespace os {

// A rename that must not replace is refused by the system itself, not after a look that another
// process could overtake.
bool MoveFileExA(const std::string& existingFileName, const std::string& newFileName,
                 std::uint32_t flags) {
    const unsigned renameFlags = (flags & MOVEFILE_REPLACE_EXISTING) ? 0 : RENAME_NOREPLACE;
    if (SyscallsInForce().renameat2(AT_FDCWD, existingFileName.c_str(), AT_FDCWD,
                                    newFileName.c_str(), renameFlags) != 0) {
        SetLastError(errno);
        return false;
    }
    return true;
}

}  // namespace os
