// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/CurrentDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "os/LastError.h"
#include "os/posix/Syscalls.h"

namespace os {

std::string GetCurrentDirectoryA() {
    // A deep folder can exceed any fixed size: grow until the path fits.
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            SetLastError(errno);
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool SetCurrentDirectoryA(const std::string& path) {
    if (path.empty() || SyscallsInForce().chdir(path.c_str()) != 0) {
        SetLastError(path.empty() ? ENOENT : errno);
        return false;
    }
    return true;
}

}  // namespace os
