// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/posix/NestedFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testing_support {

std::string makeNestedFolders(const std::string& name, int levels) {
    std::string relative;
    for (int level = 0; level < levels; ++level) {
        if (::mkdir(name.c_str(), 0755) != 0 || ::chdir(name.c_str()) != 0) {
            throw std::runtime_error("cannot make nested folders: " +
                                     std::string(std::strerror(errno)));
        }
        relative += (relative.empty() ? "" : "/") + name;
    }
    return relative;
}

}  // namespace testing_support
