// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileIdentity.h"

#include <sys/stat.h>

#include "os/posix/PathAt.h"

namespace os {

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat first{};
    struct stat second{};
    return StatAt(a, first, true) && StatAt(b, second, true) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace os
