// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/DirectorySearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "os/LastError.h"
#include "os/posix/Syscalls.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

// Reads a folder entry by entry and hands each one but "." and ".." to a callback, links being
// classed by their targets. ListDirectory is the same pass with a callback that collects into a
// vector. A failure returns false with the last error set, and may come after some entries were
// already handed on.
bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

bool ReadDirectory(const std::string& folder, const std::function<void(const FoundEntry&)>& found) {
    // Opened through the calls in force, so that tests can tell how often a folder is read.
    const int fd =
        SyscallsInForce().openat(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // Once fdopendir succeeds, the stream owns fd. Where it fails, fd is still open and is closed
    // by hand below, after errno is saved, as close may change it.
    const UniqueDirectory directory(fd < 0 ? nullptr : ::fdopendir(fd));
    if (!directory) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        SetLastError(error);
        return false;
    }
    const int folderFd = ::dirfd(directory.get());
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart: it
        // is cleared each time because fstatat or the callback may have set it.
        errno = 0;
        const dirent* next = ::readdir(directory.get());
        if (next == nullptr) {
            break;
        }
        if (IsDotOrDotDot(next->d_name)) {
            continue;
        }
        FoundEntry entry;
        entry.name = next->d_name;
        entry.isHidden = next->d_name[0] == '.';
        unsigned char type = next->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            // A link counts as what it leads to; a dangling one as neither file nor folder.
            struct stat target{};
            type = ::fstatat(folderFd, next->d_name, &target, 0) != 0 ? DT_UNKNOWN
                   : S_ISREG(target.st_mode)                          ? DT_REG
                   : S_ISDIR(target.st_mode)                          ? DT_DIR
                                                                      : DT_UNKNOWN;
        }
        entry.isRegularFile = type == DT_REG;
        entry.isDirectory = type == DT_DIR;
        found(entry);
    }
    const int readError = errno;
    if (readError != 0) {
        SetLastError(readError);
        return false;
    }
    return true;
}

bool ListDirectory(const std::string& folder, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    return ReadDirectory(folder, [&entries](const FoundEntry& found) {
        // readdir may reuse its entry, so the list takes its own string.
        entries.push_back(
            {std::string(found.name), found.isDirectory, found.isRegularFile, found.isHidden});
    });
}

}  // namespace os
