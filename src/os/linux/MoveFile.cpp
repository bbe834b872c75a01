// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>

#include <cerrno>
#include <cstdio>  // RENAME_NOREPLACE

#include "os/FileApi.h"
#include "os/linux/LinuxSyscalls.h"
#include "os/posix/PathAt.h"
#include "os/posix/Rename.h"

namespace os {

// Renames in one renameat2 call, each name relative to the folder PathAt gives for it. RenameFile
// returns 0 or an errno value, which MoveFileExA turns into false and the last error.
int RenameFile(const std::string& from, const std::string& to, bool replace) {
    const PathAt fromAt(from);
    const PathAt toAt(to);
    // The source's error comes first when neither name can be reached.
    if (const int unreached = fromAt.Error() != 0 ? fromAt.Error() : toAt.Error()) {
        return unreached;
    }
    // RENAME_NOREPLACE makes the kernel refuse an existing target with EEXIST as part of the
    // rename, leaving no gap between check and move.
    return LinuxSyscallsInForce().renameat2(fromAt.Folder(), fromAt.Name(), toAt.Folder(),
                                            toAt.Name(), replace ? 0 : RENAME_NOREPLACE) == 0
               ? 0
               : errno;
}

bool MoveFileExA(const std::string& existingFileName, const std::string& newFileName,
                 std::uint32_t flags) {
    if (const int error =
            RenameFile(existingFileName, newFileName, (flags & MOVEFILE_REPLACE_EXISTING) != 0)) {
        SetLastError(error);
        return false;
    }
    return true;
}

}  // namespace os
