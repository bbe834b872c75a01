// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/AbandonedTemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "os/TemporaryNames.h"
#include "os/posix/PathAt.h"
#include "os/posix/Syscalls.h"
#include "os/posix/UniqueDescriptor.h"

namespace os {

namespace {

// The writer holds its temporary file with an exclusive flock() lock, which the kernel drops with
// the writer's last descriptor, however it ends. Local file systems keep such locks on this
// machine, and so do FUSE file systems whose server takes no locks of its own (ntfs-3g, exFAT).
// NFS turns them into byte-range locks of the whole file on the server, so that they reach every
// client, unless it is mounted with local_lock; CIFS does the same with SMB locks since Linux 5.5,
// unless it is mounted with nobrl.
bool IsHeld(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0;
}

// The files that processes of this machine hold locks on, as the kernel's table of locks tells
// without opening them; none known where the table cannot be read. On a file system where any
// open of a file disturbs its writer, a live writer's file must not be opened at all, not even by
// an open that the file system then refuses: gvfsd-fuse keeps one stream a file, and gives up
// the writer's for any other open.
using FileIds = std::set<std::pair<dev_t, ino_t>>;
std::optional<FileIds> FilesLockedHere() {
    std::ifstream table("/proc/locks");
    if (!table) {
        return std::nullopt;
    }
    FileIds locked;
    // "1: FLOCK  ADVISORY  WRITE 4242 00:2d:131 0 EOF", a waiting lock with "->" before FLOCK;
    // the file as major:minor:inode, the device numbers in hexadecimal.
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string number, type, mode, access, pid, file;
        words >> number >> type;
        if (type == "->") {
            words >> type;
        }
        words >> mode >> access >> pid >> file;
        unsigned fileMajor = 0;
        unsigned fileMinor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%llu", &fileMajor, &fileMinor, &inode) == 3) {
            locked.emplace(makedev(fileMajor, fileMinor), static_cast<ino_t>(inode));
        }
    }
    return locked;
}

bool IsSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary file is a regular file of one name, this user's own.
bool MayBeOurs(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

void RemoveIfAbandoned(int folder, const std::string& name,
                       const std::optional<FileIds>& lockedHere) {
    struct stat named{};
    // Looked at first without opening it: opening a device can act on it.
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !MayBeOurs(named) ||
        (lockedHere && lockedHere->contains({named.st_dev, named.st_ino}))) {
        return;
    }
    // For writing, since NFS takes an exclusive lock only on a file open for writing; for reading
    // where the file system refuses to open an existing file for writing (gvfs's shares), once
    // the table of locks has told that no process here holds it. No lock of the clean-up's, no
    // removal.
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    UniqueDescriptor fd(SyscallsInForce().openat(folder, name.c_str(), O_RDWR | flags, 0));
    if (!fd.Valid() && errno != ENOENT && errno != ELOOP && lockedHere) {
        fd.Reset(SyscallsInForce().openat(folder, name.c_str(), O_RDONLY | flags, 0));
    }
    struct stat opened{};
    if (fd.Valid() && ::fstat(fd.Get(), &opened) == 0 && IsSameFile(opened, named) &&
        MayBeOurs(opened) && !IsHeld(fd.Get())) {
        // Still under that name? Then it is removed while this lock keeps any writer away.
        struct stat now{};
        if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            IsSameFile(now, opened)) {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
}

}  // namespace

void RemoveAbandonedTemporaryFiles(const std::string& folder, const std::string& namePrefix) {
    // The names first, so that nothing is removed from the folder while it is being read.
    std::vector<std::string> candidates;
    // The folder is opened by a name in the folder above it, so that it is read however deep.
    const PathAt at(folder);
    const int fd =
        at.Error() != 0 ? -1 : ::openat(at.Folder(), at.Name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const UniqueDirectory listing(fd < 0 ? nullptr : ::fdopendir(fd));
    if (!listing) {
        if (fd >= 0) {
            ::close(fd);
        }
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        if (IsTemporaryName(entry->d_name, namePrefix)) {
            candidates.emplace_back(entry->d_name);
        }
    }
    if (candidates.empty()) {
        return;
    }
    const std::optional<FileIds> lockedHere = FilesLockedHere();
    for (const std::string& name : candidates) {
        RemoveIfAbandoned(::dirfd(listing.get()), name, lockedHere);
    }
}

}  // namespace os
