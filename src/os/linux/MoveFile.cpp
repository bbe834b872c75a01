// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>

#include <cerrno>
#include <cstdio>  // RENAME_NOREPLACE

#include "os/FileApi.h"
#include "os/linux/LinuxSyscalls.h"
#include "os/posix/PathAt.h"

namespace os {

// A rename that must not replace is refused by the system itself, not after a look that another
// process could overtake.
bool MoveFileExA(const std::string& existingFileName, const std::string& newFileName,
                 std::uint32_t flags) {
    const unsigned renameFlags = (flags & MOVEFILE_REPLACE_EXISTING) ? 0 : RENAME_NOREPLACE;
    const PathAt from(existingFileName);
    const PathAt to(newFileName);
    if (const int unreached = from.Error() != 0 ? from.Error() : to.Error()) {
        SetLastError(unreached);
        return false;
    }
    if (LinuxSyscallsInForce().renameat2(from.Folder(), from.Name(), to.Folder(), to.Name(),
                                         renameFlags) != 0) {
        SetLastError(errno);
        return false;
    }
    return true;
}

}  // namespace os
