#include "os/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "os/AbandonedTemporaryFiles.h"
#include "os/TemporaryNames.h"
#include "os/posix/DescriptorHandle.h"
#include "os/posix/Syscalls.h"

namespace os {

namespace {

bool Fail(int code) {
    SetLastError(code);
    return false;
}

// A link at the target is followed, so that the file it leads to is what gets replaced.
std::string ResolveLink(const std::string& path) {
    struct stat link{};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string result = resolved;
    std::free(resolved);
    return result;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Hidden as POSIX hides files.
std::string HiddenPrefix(const std::string& prefix) {
    return "." + prefix;
}

// The path of a temporary file in `folder`, but for its suffix.
std::string TemporaryNamePrefix(const std::string& folder, const std::string& prefix) {
    return folder + "/" + HiddenPrefix(prefix);
}

// A file is created before it is locked: another writer's clean-up may take it for abandoned in
// between (and then holds it, or has removed it). Once locked, it is ours if it still has its name.
bool StillNamed(const std::string& path, HANDLE handle) {
    struct stat named{};
    struct stat opened{};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(DescriptorOf(handle), &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// A second handle of the open file `handle`, without a lock of its own: the lock is the open
// file's, which both share, so it lasts until both are closed.
HANDLE HoldOpen(HANDLE handle) {
    const int kept = ::fcntl(DescriptorOf(handle), F_DUPFD_CLOEXEC, 0);
    if (kept < 0) {
        Fail(errno);
        return INVALID_HANDLE_VALUE;
    }
    return HandleForDescriptor(kept, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
}

// Gives the new file `fd` the permission bits of the file it replaces. They are a wish, not a
// condition of the replacement: a file system that cannot hold them answers so (gvfs's shares
// with EOPNOTSUPP, FUSE's FAT with ENOSYS, the kernel's FAT with EPERM), or takes them and keeps
// its own (CIFS without Unix extensions), and the new file has what that file system gives it.
bool CopyPermissions(int fd, mode_t permissions) {
    struct stat own{};
    if (::fstat(fd, &own) == 0 && (own.st_mode & 07777) == permissions) {
        return true;
    }
    if (SyscallsInForce().fchmod(fd, permissions) == 0) {
        return true;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EPERM || Fail(errno);
}

// A sync that the file system answers as one it cannot make (some FUSE and network file systems
// answer so; EOPNOTSUPP is also ENOTSUP) leaves the bytes as safe as that file system keeps them:
// only a sync that failed fails the replacement.
bool SyncUnsupported(int error) {
    return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

// The new file's bytes on the device before the earlier file is let go of, so that a power cut
// leaves under the name either the earlier file whole or the new one whole.
bool PutDataOnDevice(int fd) {
    return SyscallsInForce().fdatasync(fd) == 0 || SyncUnsupported(errno) || Fail(errno);
}

// The folder's entry of the name that just moved on the device too, once the name has moved.
bool PutNameOnDevice(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder the user may write in but not read cannot be opened to be synced.
        return errno == EACCES || Fail(errno);
    }
    const bool synced = SyscallsInForce().fsync(fd) == 0 || SyncUnsupported(errno) || Fail(errno);
    ::close(fd);
    return synced;
}

// File systems without unnamed files refuse them in one of these ways.
bool UnnamedFilesUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the unnamed file `fd` the name `path`. Kernels before 6.10 refuse to link a descriptor
// itself for a user without the right to search every folder; its entry in /proc they allow.
bool Link(int fd, const std::string& path) {
    if (SyscallsInForce().linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        return Fail(errno);
    }
    const std::string entry = "/proc/self/fd/" + std::to_string(fd);
    return SyscallsInForce().linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, path.c_str(),
                                    AT_SYMLINK_FOLLOW) == 0 ||
           Fail(errno);
}

// Gives `from` the name `target`, replacing the file there. A file system that refuses to rename
// over a file (FUSE's FAT on Debian 13 answers EEXIST, and refuses a rename that must not replace
// with EINVAL) gets the same in three plain renames: the earlier file moved aside to a fresh
// hidden temporary name, the new one moved in, and the earlier one removed, or moved back where
// the new one cannot move in. Killed in between, the earlier file is left under the hidden name,
// for the next replacement there to remove as abandoned.
bool MoveOver(const std::string& from, const std::string& target, const std::string& prefix) {
    if (MoveFileExA(from, target, MOVEFILE_REPLACE_EXISTING)) {
        return true;
    }
    struct stat earlier{};
    if (GetLastError() != EEXIST || ::lstat(target.c_str(), &earlier) != 0 ||
        !S_ISREG(earlier.st_mode)) {
        return false;  // the refusal stands
    }
    std::string aside;
    if (!TryFreshNames(TemporaryNamePrefix(FolderOf(target), prefix), [&](const std::string& name) {
            struct stat there{};
            if (::lstat(name.c_str(), &there) == 0) {
                return NameTry::Taken;
            }
            if (MoveFileExA(target, name, MOVEFILE_REPLACE_EXISTING)) {
                aside = name;
                return NameTry::Made;
            }
            return GetLastError() == EEXIST ? NameTry::Taken : NameTry::Failed;
        })) {
        return false;
    }
    if (!MoveFileExA(from, target, MOVEFILE_REPLACE_EXISTING)) {
        const int error = GetLastError();
        MoveFileExA(aside, target, MOVEFILE_REPLACE_EXISTING);
        return Fail(error);
    }
    ::unlink(aside.c_str());
    return true;
}

// Where nothing has the target's name, the file is linked in under it at once; a link cannot
// replace a file, so else it is linked in under a hidden name that is then moved over the target.
bool NameUnnamed(int fd, const std::string& target, const std::string& prefix) {
    if (Link(fd, target)) {
        return true;
    }
    if (GetLastError() != EEXIST) {
        return false;
    }
    return TryFreshNames(TemporaryNamePrefix(FolderOf(target), prefix),
                         [&](const std::string& hidden) {
                             if (!Link(fd, hidden)) {
                                 return GetLastError() == EEXIST ? NameTry::Taken : NameTry::Failed;
                             }
                             if (MoveOver(hidden, target, prefix)) {
                                 return NameTry::Made;
                             }
                             const int error = GetLastError();
                             ::unlink(hidden.c_str());
                             Fail(error);
                             return NameTry::Failed;
                         });
}

}  // namespace

ReplacementFile::~ReplacementFile() {
    Close();
    // Removed while still held, so that no one else takes it meanwhile; an unnamed file vanishes
    // with its last descriptor.
    if (!temporaryPath_.empty() && !committed_) {
        ::unlink(temporaryPath_.c_str());
    }
}

bool ReplacementFile::Create(const std::string& targetPath) {
    targetPath_ = ResolveLink(targetPath);
    struct stat existing{};
    const bool exists = ::stat(targetPath_.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return Fail(errno);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return Fail(S_ISDIR(existing.st_mode) ? EISDIR : ENOTSUP);
    }
    // The rights that opening would use, not those of the user who started the process.
    if (exists && ::faccessat(AT_FDCWD, targetPath_.c_str(), W_OK, AT_EACCESS) != 0) {
        return Fail(errno);
    }
    const std::string folder = FolderOf(targetPath_);
    RemoveAbandonedTemporaryFiles(folder, HiddenPrefix(temporaryPrefix_));
    const int fd =
        SyscallsInForce().openat(AT_FDCWD, folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd >= 0) {
        handle_ = FileHandle(HandleForDescriptor(fd, GENERIC_READ | GENERIC_WRITE, 0));
    } else if (!UnnamedFilesUnsupported(errno)) {
        return Fail(errno);
    } else {
        TryFreshNames(
            TemporaryNamePrefix(folder, temporaryPrefix_), [this](const std::string& candidate) {
                handle_ = FileHandle(CreateFileA(candidate, GENERIC_READ | GENERIC_WRITE, 0,
                                                 nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN,
                                                 INVALID_HANDLE_VALUE));
                if (!handle_.Valid()) {
                    // EBUSY: another writer's clean-up holds what was just made, to remove it.
                    const int error = GetLastError();
                    return error == EEXIST || error == EBUSY ? NameTry::Taken : NameTry::Failed;
                }
                if (!StillNamed(candidate, handle_.Get())) {
                    handle_.Close();
                    return NameTry::Taken;
                }
                temporaryPath_ = candidate;
                return NameTry::Made;
            });
    }
    if (!handle_.Valid()) {
        return false;
    }
    held_ = FileHandle(HoldOpen(handle_.Get()));
    if (!held_.Valid()) {
        return false;
    }
    if (exists) {
        WriteBackAsWritten(handle_.Get());  // it will be synced before it replaces that file
    }
    return !exists || CopyPermissions(DescriptorOf(handle_.Get()), existing.st_mode & 07777);
}

bool ReplacementFile::Commit() {
    if (handle_.Valid() || committed_ || !held_.Valid()) {
        return Fail(EBADF);
    }
    // Only a file that replaces another is synced: under a new name it is written as the
    // system's own copy writes it, its inputs still there to join again. (A file that takes the
    // name between this look and the move is replaced unsynced.)
    struct stat earlier{};
    const bool replacing = ::lstat(targetPath_.c_str(), &earlier) == 0;
    if (replacing && !PutDataOnDevice(DescriptorOf(held_.Get()))) {
        return false;
    }
    if (temporaryPath_.empty()) {
        if (!NameUnnamed(DescriptorOf(held_.Get()), targetPath_, temporaryPrefix_)) {
            return false;
        }
    } else if (!MoveOver(temporaryPath_, targetPath_, temporaryPrefix_)) {
        return false;
    }
    committed_ = true;
    held_.Close();
    // Failing here, the new file has the name already, but may lose it in a power cut.
    return !replacing || PutNameOnDevice(FolderOf(targetPath_));
}

}  // namespace os
