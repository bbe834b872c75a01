// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReplacementSteps.h"

// The replacement's steps on POSIX: the temporary file is unnamed where the folder's file system
// has unnamed files (UnnamedFiles.h), else hidden by a leading dot; either is renamed over the
// target, and the folder synced after. Every path goes to the system as a folder and a name in it
// where it is longer than one call takes (PathAt.h), so that a join works in every folder the
// folder list shows; a shorter one goes as it is.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "os/TemporaryNames.h"
#include "os/posix/DescriptorHandle.h"
#include "os/posix/PathAt.h"
#include "os/posix/PathRuns.h"
#include "os/posix/Syscalls.h"
#include "os/posix/UniqueDescriptor.h"
#include "os/posix/UnnamedFiles.h"

namespace os::replacement {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// What the link `path` holds; empty where it cannot be read.
std::string LinkText(const std::string& path) {
    const PathAt at(path);
    std::string text(256, '\0');
    while (at.Error() == 0) {
        const ssize_t length = ::readlinkat(at.Folder(), at.Name(), text.data(), text.size());
        if (length <= 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
    return {};
}

// The links from `path` on followed one by one, as realpath cannot where a path is longer than
// one call takes; the path itself where they lead nowhere, or go round.
std::string FollowLinks(const std::string& path) {
    std::string followed = path;
    for (int links = 0; links < 40; ++links) {  // as many as the system follows
        struct stat found{};
        if (!StatAt(followed, found, false)) {
            return path;
        }
        if (!S_ISLNK(found.st_mode)) {
            return followed;
        }
        const std::string text = LinkText(followed);
        if (text.empty()) {
            return path;
        }
        followed = text.starts_with('/') ? text : FolderOf(followed) + "/" + text;
    }
    return path;
}

// A link at the target is followed, so that the file it leads to is what gets replaced.
std::string ResolveLink(const std::string& path) {
    struct stat link{};
    if (!StatAt(path, link, false) || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char* resolved = FitsOneCall(path.size()) ? ::realpath(path.c_str(), nullptr) : nullptr;
    if (resolved == nullptr) {
        return FollowLinks(path);
    }
    std::string result = resolved;
    std::free(resolved);
    return result;
}

// The path of a temporary file in `folder`, but for its suffix.
std::string TemporaryNamePrefix(const std::string& folder, const std::string& prefix) {
    return folder + "/" + HiddenPrefix(prefix);
}

// A file is created before it is locked: another writer's clean-up may take it for abandoned in
// between (and then holds it, or has removed it). Once locked, it is ours if it still has its name.
bool StillNamed(const std::string& path, File handle) {
    struct stat named{};
    struct stat opened{};
    return StatAt(path, named, false) && ::fstat(DescriptorOf(handle), &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

int OpenNamedTemporary(const std::string& folder, const std::string& prefix, FileHandle& file,
                       std::string& temporaryPath) {
    int reason = EEXIST;
    const bool made =
        TryFreshNames(TemporaryNamePrefix(folder, prefix), [&](const std::string& candidate) {
            file = FileHandle(CreateFileA(candidate, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, NoFile));
            if (!file.Valid()) {
                // EBUSY: another writer's clean-up holds what was just made, to remove it.
                reason = GetLastError();
                return reason == EEXIST || reason == EBUSY ? NameTry::Taken : NameTry::Failed;
            }
            if (!StillNamed(candidate, file.Get())) {
                file.Close();
                reason = EEXIST;
                return NameTry::Taken;
            }
            temporaryPath = candidate;
            return NameTry::Made;
        });
    return made ? 0 : reason;
}

// A second handle of the open file `file`, without a lock of its own: the lock is the open
// file's, which both share, so it lasts until both are closed.
int HoldOpen(File file, FileHandle& held) {
    const int kept = ::fcntl(DescriptorOf(file), F_DUPFD_CLOEXEC, 0);
    if (kept < 0) {
        return errno;
    }
    held = FileHandle(HandleForDescriptor(kept, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE));
    return held.Valid() ? 0 : GetLastError();
}

// Gives the new file `fd` the permission bits of the file it replaces. They are a wish, not a
// condition of the replacement: a file system that cannot hold them answers so (gvfs's shares
// with EOPNOTSUPP, FUSE's FAT with ENOSYS, the kernel's FAT with EPERM), or takes them and keeps
// its own (CIFS without Unix extensions), and the new file has what that file system gives it.
int CopyPermissions(int fd, mode_t permissions) {
    struct stat own{};
    if (::fstat(fd, &own) == 0 && (own.st_mode & 07777) == permissions) {
        return 0;
    }
    if (SyscallsInForce().fchmod(fd, permissions) == 0) {
        return 0;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EPERM ? 0 : errno;
}

// What a sync that returned `result` came to. One that the file system answers as one it cannot
// make (some FUSE and network file systems answer so; EOPNOTSUPP is also ENOTSUP) leaves the
// bytes as safe as that file system keeps them: only a sync that failed is a failure.
int SyncFailure(int result) {
    return result == 0 || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// Gives `from` the name `target`, replacing the file there. A file system that refuses to rename
// over a file (FUSE's FAT on Debian 13 answers EEXIST, and refuses a rename that must not replace
// with EINVAL) gets the same in three plain renames: the earlier file moved aside to a fresh
// hidden temporary name, the new one moved in, and the earlier one removed, or moved back where
// the new one cannot move in. Killed in between, the earlier file is left under the hidden name,
// for the next replacement there to remove as abandoned.
int MoveOver(const std::string& from, const std::string& target, const std::string& prefix) {
    if (MoveFileExA(from, target, MOVEFILE_REPLACE_EXISTING)) {
        return 0;
    }
    int reason = GetLastError();
    struct stat earlier{};
    if (reason != EEXIST || !StatAt(target, earlier, false) || !S_ISREG(earlier.st_mode)) {
        return reason;  // the refusal stands
    }
    std::string aside;
    if (!TryFreshNames(TemporaryNamePrefix(FolderOf(target), prefix), [&](const std::string& name) {
            struct stat there{};
            if (StatAt(name, there, false)) {
                return NameTry::Taken;
            }
            if (MoveFileExA(target, name, MOVEFILE_REPLACE_EXISTING)) {
                aside = name;
                return NameTry::Made;
            }
            reason = GetLastError();
            return reason == EEXIST ? NameTry::Taken : NameTry::Failed;
        })) {
        return reason;
    }
    if (!MoveFileExA(from, target, MOVEFILE_REPLACE_EXISTING)) {
        reason = GetLastError();
        MoveFileExA(aside, target, MOVEFILE_REPLACE_EXISTING);
        return reason;
    }
    UnlinkAt(aside);
    return 0;
}

// Where nothing has the target's name, the file is linked in under it at once; a link cannot
// replace a file, so else it is linked in under a hidden name that is then moved over the target.
int NameUnnamed(int fd, const std::string& target, const std::string& prefix) {
    int reason = LinkUnnamedFile(fd, target);
    if (reason != EEXIST) {
        return reason;
    }
    const bool named = TryFreshNames(
        TemporaryNamePrefix(FolderOf(target), prefix), [&](const std::string& hidden) {
            reason = LinkUnnamedFile(fd, hidden);
            if (reason != 0) {
                return reason == EEXIST ? NameTry::Taken : NameTry::Failed;
            }
            reason = MoveOver(hidden, target, prefix);
            if (reason == 0) {
                return NameTry::Made;
            }
            UnlinkAt(hidden);
            return NameTry::Failed;
        });
    return named ? 0 : reason;
}

}  // namespace

int NotOpenError() {
    return EBADF;
}

int FindTarget(const std::string& path, Target& target) {
    target.path = ResolveLink(path);
    target.folder = FolderOf(target.path);
    struct stat existing{};
    target.exists = StatAt(target.path, existing, true);
    if (!target.exists) {
        return errno == ENOENT ? 0 : errno;
    }
    if (!S_ISREG(existing.st_mode)) {
        return S_ISDIR(existing.st_mode) ? EISDIR : ENOTSUP;
    }
    // The rights that opening would use, not those of the user who started the process.
    const PathAt at(target.path);
    if (at.Error() != 0) {
        return at.Error();
    }
    if (::faccessat(at.Folder(), at.Name(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    target.permissions = existing.st_mode & 07777;
    return 0;
}

// Hidden as POSIX hides files.
std::string HiddenPrefix(const std::string& prefix) {
    return "." + prefix;
}

int OpenTemporary(const Target& target, const std::string& prefix, FileHandle& file,
                  FileHandle& held, std::string& temporaryPath) {
    UniqueDescriptor unnamed;
    if (const int error = OpenUnnamedFile(target.folder, unnamed)) {
        return error;
    }
    if (unnamed.Valid()) {
        file = FileHandle(HandleForDescriptor(unnamed.Release(), GENERIC_READ | GENERIC_WRITE, 0));
        if (!file.Valid()) {
            return GetLastError();
        }
    } else if (const int error = OpenNamedTemporary(target.folder, prefix, file, temporaryPath)) {
        return error;
    }
    if (const int error = HoldOpen(file.Get(), held)) {
        return error;
    }
    if (!target.exists) {
        return 0;
    }
    WriteBackAsWritten(file.Get());  // it will be synced before it replaces that file
    return CopyPermissions(DescriptorOf(file.Get()), target.permissions);
}

Earlier FindEarlier(const std::string& targetPath) {
    struct stat earlier{};
    return {.exists = StatAt(targetPath, earlier, false)};
}

int PutDataOnDevice(File held) {
    return SyncFailure(SyscallsInForce().fdatasync(DescriptorOf(held)));
}

int MoveIn(FileHandle& held, const std::string& temporaryPath, const std::string& targetPath,
           const std::string& prefix, Earlier& /*earlier*/) {
    return temporaryPath.empty() ? NameUnnamed(DescriptorOf(held.Get()), targetPath, prefix)
                                 : MoveOver(temporaryPath, targetPath, prefix);
}

// The folder's entry of the name that just moved.
int PutNameOnDevice(const FileHandle& /*held*/, const std::string& targetPath) {
    const PathAt at(FolderOf(targetPath));
    if (at.Error() != 0) {
        return at.Error();
    }
    const UniqueDescriptor folder(
        ::openat(at.Folder(), at.Name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid()) {
        // A folder the user may write in but not read cannot be opened to be synced.
        return errno == EACCES ? 0 : errno;
    }
    return SyncFailure(SyscallsInForce().fsync(folder.Get()));
}

void LetGo(FileHandle& held, const std::string& /*targetPath*/, const Earlier& /*earlier*/) {
    held.Close();
}

// Removed while still held, so that no one else takes it meanwhile; an unnamed file vanishes
// with its last descriptor.
void RemoveTemporary(FileHandle& held, const std::string& temporaryPath) {
    if (!temporaryPath.empty()) {
        UnlinkAt(temporaryPath);
    }
    held.Close();
}

}  // namespace os::replacement
