// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileIdentity.h"

#include <sys/stat.h>

#include "os/posix/PathAt.h"

namespace os {

// Names that lead to one file give equal device and inode pairs; links are followed, and a failed
// stat gives no identity.
std::optional<FileIdentity> IdentityOf(const std::string& name) {
    struct stat found{};
    if (!StatAt(name, found, true)) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(found.st_dev),
                        static_cast<std::uint64_t>(found.st_ino)};
}

}  // namespace os
