// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/posix/NestedFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testing_support {

// Builds a deep path by relative steps, so that mkdir and chdir are only given one folder's name.
// The current directory carries the progress: each call starts where the last one ended, and a
// failure midway leaves the process in the deepest folder entered.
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

std::string makeNestedFoldersOfLength(std::size_t length) {
    std::string relative;
    while (relative.size() < length) {
        const std::size_t separator = relative.empty() ? 0 : 1;
        std::size_t name = std::min<std::size_t>(200, length - relative.size() - separator);
        // For a length of 201, a first name of 200 would leave one byte, too few for "/" and a
        // name; 199 leaves two.
        if (length - relative.size() - separator - name == 1) {
            --name;  // a last folder needs a separator and a name of one byte at least
        }
        const std::string made = makeNestedFolders(std::string(name, 'n'), 1);
        if (!relative.empty()) {
            relative += '/';
        }
        relative += made;
    }
    return relative;
}

}  // namespace testing_support
