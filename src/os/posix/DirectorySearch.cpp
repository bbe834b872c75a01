// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/DirectorySearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "os/LastError.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

bool ListDirectory(const std::string& folder, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    const UniqueDirectory directory(::opendir(folder.c_str()));
    if (!directory) {
        SetLastError(errno);
        return false;
    }
    const int folderFd = ::dirfd(directory.get());
    for (;;) {
        errno = 0;
        const dirent* found = ::readdir(directory.get());
        if (found == nullptr) {
            break;
        }
        if (IsDotOrDotDot(found->d_name)) {
            continue;
        }
        DirectoryEntry entry;
        entry.name = found->d_name;
        entry.isHidden = found->d_name[0] == '.';
        unsigned char type = found->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            // A link counts as what it leads to; a dangling one as neither file nor folder.
            struct stat target{};
            type = ::fstatat(folderFd, found->d_name, &target, 0) != 0 ? DT_UNKNOWN
                   : S_ISREG(target.st_mode)                           ? DT_REG
                   : S_ISDIR(target.st_mode)                           ? DT_DIR
                                                                       : DT_UNKNOWN;
        }
        entry.isRegularFile = type == DT_REG;
        entry.isDirectory = type == DT_DIR;
        entries.push_back(std::move(entry));
    }
    const int readError = errno;
    if (readError != 0) {
        SetLastError(readError);
        return false;
    }
    return true;
}

}  // namespace os
