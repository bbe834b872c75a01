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
#include <sstream>
#include <string>
#include <vector>

#include "os/TemporaryNames.h"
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

// Whether a process of this machine holds a lock on the file `st` describes, as the kernel's table
// of locks tells without opening the file: on a file system where any open of a file disturbs its
// writer (gvfs's shares let a file be written only while no one else has it open), a live
// writer's file must not be opened at all. Where the table cannot be read, every file counts as
// held.
bool LockedOnThisMachine(const struct stat& st) {
    std::ifstream table("/proc/locks");
    if (!table) {
        return true;
    }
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
        if (std::sscanf(file.c_str(), "%x:%x:%llu", &fileMajor, &fileMinor, &inode) == 3 &&
            fileMajor == major(st.st_dev) && fileMinor == minor(st.st_dev) && inode == st.st_ino) {
            return true;
        }
    }
    return false;
}

bool IsSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary file is a regular file of one name, this user's own.
bool MayBeOurs(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

void RemoveIfAbandoned(int folder, const std::string& name) {
    struct stat named{};
    // Looked at first without opening it: opening a device can act on it.
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !MayBeOurs(named)) {
        return;
    }
    // For writing, since NFS takes an exclusive lock only on a file open for writing; for reading
    // where the file system refuses to open an existing file for writing (gvfs's shares), and
    // there only a file that no process here has locked. No lock of the clean-up's, no removal.
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    UniqueDescriptor fd(SyscallsInForce().openat(folder, name.c_str(), O_RDWR | flags, 0));
    if (!fd.Valid() && errno != ENOENT && errno != ELOOP && !LockedOnThisMachine(named)) {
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
    const UniqueDirectory listing(::opendir(folder.c_str()));
    if (!listing) {
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        if (IsTemporaryName(entry->d_name, namePrefix)) {
            candidates.emplace_back(entry->d_name);
        }
    }
    for (const std::string& name : candidates) {
        RemoveIfAbandoned(::dirfd(listing.get()), name);
    }
}

}  // namespace os
