// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/posix/RefusedFolder.h"

#include <unistd.h>

#include <cerrno>

namespace testing_support {

// Replaces chdir in the table with a call that compares paths as text, so another spelling of the
// same folder goes to the real chdir.
RefusedFolder::RefusedFolder(const std::string& path, int error) {
    os::SyscallsInForce().chdir = [path, error](const char* folder) {
        if (path == folder) {
            errno = error;
            return -1;
        }
        return ::chdir(folder);
    };
}

RefusedFolder::~RefusedFolder() = default;

}  // namespace testing_support
