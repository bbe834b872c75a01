// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/AbandonedFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "os/TemporaryNames.h"
#include "os/posix/PathAt.h"
#include "os/posix/Syscalls.h"

namespace os {

namespace {

// Local file systems keep flock() locks on this machine, and so do FUSE file systems whose server
// takes no locks of its own (ntfs-3g, exFAT). NFS turns them into byte-range locks of the whole
// file on the server, so that they reach every client, unless it is mounted with local_lock; CIFS
// does the same with SMB locks since Linux 5.5, unless it is mounted with nobrl.
bool IsHeld(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0;
}

bool IsSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary file is a regular file of one name, this user's own.
bool MayBeOurs(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

// The folder is opened by a name in the folder above it, so that it is read however deep.
DIR* OpenListing(const std::string& folder) {
    const PathAt at(folder);
    const int fd =
        at.Error() != 0 ? -1 : ::openat(at.Folder(), at.Name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
    }
    return listing;
}

}  // namespace

AbandonedFilesIn::AbandonedFilesIn(const std::string& folder, std::string namePrefix)
    : namePrefix_(std::move(namePrefix)), listing_(OpenListing(folder)) {}

int AbandonedFilesIn::Folder() const {
    return ::dirfd(listing_.get());
}

std::vector<AbandonedFilesIn::Candidate> AbandonedFilesIn::Candidates() {
    std::vector<Candidate> candidates;
    if (!listing_) {
        return candidates;
    }
    while (const dirent* entry = ::readdir(listing_.get())) {
        if (IsTemporaryName(entry->d_name, namePrefix_)) {
            candidates.push_back({.name = entry->d_name});
        }
    }
    if (!candidates.empty()) {
        lockedHere_ = FilesLockedHere();
    }
    return candidates;
}

bool AbandonedFilesIn::MayBeAbandoned(Candidate& candidate) const {
    return ::fstatat(Folder(), candidate.name.c_str(), &candidate.named, AT_SYMLINK_NOFOLLOW) ==
               0 &&
           MayBeOurs(candidate.named) &&
           !(lockedHere_ &&
             lockedHere_->contains({candidate.named.st_dev, candidate.named.st_ino}));
}

// For writing, since NFS takes an exclusive lock only on a file open for writing; for reading
// where the file system refuses to open an existing file for writing (gvfs's shares), once the
// table of locks has told that no process here holds it. No lock of the clean-up's, no removal.
UniqueDescriptor AbandonedFilesIn::Open(const Candidate& candidate) const {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const char* name = candidate.name.c_str();
    UniqueDescriptor fd(SyscallsInForce().openat(Folder(), name, O_RDWR | flags, 0));
    if (!fd.Valid() && errno != ENOENT && errno != ELOOP && lockedHere_) {
        fd.Reset(SyscallsInForce().openat(Folder(), name, O_RDONLY | flags, 0));
    }
    return fd;
}

bool AbandonedFilesIn::IsAbandoned(const UniqueDescriptor& opened,
                                   const Candidate& candidate) const {
    struct stat found{};
    return ::fstat(opened.Get(), &found) == 0 && IsSameFile(found, candidate.named) &&
           MayBeOurs(found) && !IsHeld(opened.Get());
}

// Still under that name? Then it is removed while the clean-up's lock keeps any writer away.
void AbandonedFilesIn::Remove(const UniqueDescriptor& /*opened: locked*/,
                              const Candidate& candidate) const {
    struct stat now{};
    if (::fstatat(Folder(), candidate.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        IsSameFile(now, candidate.named)) {
        ::unlinkat(Folder(), candidate.name.c_str(), 0);
    }
}

}  // namespace os
