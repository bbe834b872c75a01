#include "os/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <utility>

#include "os/posix/DescriptorHandle.h"
#include "os/posix/Syscalls.h"

namespace os {

namespace {

bool failWith(int code) {
    SetLastError(code);
    return false;
}

// A link at the target is followed, so that the file it leads to is what gets replaced.
std::string resolveLink(const std::string& path) {
    struct stat link {};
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

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string hiddenName(const std::string& folder, const std::string& prefix) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    std::string suffix(10, ' ');
    for (char& c : suffix) {
        c = letters[pick(device)];
    }
    return folder + "/." + prefix + suffix;
}

// File systems without unnamed files refuse them in one of these ways.
bool unnamedFilesUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the unnamed file `fd` the name `path`. Kernels before 6.10 refuse to link a descriptor
// itself for a user without the right to search every folder; its entry in /proc they allow.
bool link(int fd, const std::string& path) {
    if (syscalls().linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        return failWith(errno);
    }
    const std::string entry = "/proc/self/fd/" + std::to_string(fd);
    return syscalls().linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) ==
               0 ||
           failWith(errno);
}

// Where nothing has the target's name, the file is linked in under it at once; a link cannot
// replace a file, so else it is linked in under a hidden name that is then moved over the target.
bool nameUnnamed(int fd, const std::string& target, const std::string& prefix) {
    if (link(fd, target)) {
        return true;
    }
    if (GetLastError() != EEXIST) {
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden = hiddenName(folderOf(target), prefix);
        if (!link(fd, hidden)) {
            if (GetLastError() == EEXIST) {
                continue;
            }
            return false;
        }
        if (MoveFileExA(hidden, target, MOVEFILE_REPLACE_EXISTING)) {
            return true;
        }
        const int error = GetLastError();
        ::unlink(hidden.c_str());
        return failWith(error);
    }
    return failWith(EEXIST);
}

}  // namespace

ReplacementFile::ReplacementFile(std::string temporaryPrefix)
    : temporaryPrefix_(std::move(temporaryPrefix)) {}

ReplacementFile::~ReplacementFile() {
    Close();
    if (unnamed_ != INVALID_HANDLE_VALUE) {
        CloseHandle(unnamed_);  // an unnamed file vanishes with its last descriptor
    }
    if (!temporaryPath_.empty() && !committed_) {
        ::unlink(temporaryPath_.c_str());
    }
}

bool ReplacementFile::Create(const std::string& targetPath) {
    targetPath_ = resolveLink(targetPath);
    struct stat existing {};
    const bool exists = ::stat(targetPath_.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return failWith(errno);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return failWith(S_ISDIR(existing.st_mode) ? EISDIR : ENOTSUP);
    }
    // The rights that opening would use, not those of the user who started the process.
    if (exists && ::faccessat(AT_FDCWD, targetPath_.c_str(), W_OK, AT_EACCESS) != 0) {
        return failWith(errno);
    }
    const std::string folder = folderOf(targetPath_);
    const int fd =
        syscalls().openat(AT_FDCWD, folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd >= 0) {
        // Commit needs a descriptor after Close; the lock is the open file's, held by both.
        const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (kept < 0) {
            const int error = errno;
            ::close(fd);
            return failWith(error);
        }
        handle_ = HandleForDescriptor(fd, GENERIC_READ | GENERIC_WRITE, 0);
        if (handle_ == INVALID_HANDLE_VALUE) {
            ::close(kept);
            return false;
        }
        unnamed_ = HandleForDescriptor(kept, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        if (unnamed_ == INVALID_HANDLE_VALUE) {
            return false;
        }
    } else if (!unnamedFilesUnsupported(errno)) {
        return failWith(errno);
    } else {
        for (int attempt = 0; attempt < 100 && handle_ == INVALID_HANDLE_VALUE; ++attempt) {
            const std::string candidate = hiddenName(folder, temporaryPrefix_);
            handle_ = CreateFileA(candidate, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_HIDDEN, INVALID_HANDLE_VALUE);
            if (handle_ != INVALID_HANDLE_VALUE) {
                temporaryPath_ = candidate;
            } else if (GetLastError() != EEXIST) {
                return false;
            }
        }
        if (handle_ == INVALID_HANDLE_VALUE) {
            return false;
        }
    }
    if (exists && ::fchmod(DescriptorOf(handle_), existing.st_mode & 07777) != 0) {
        return failWith(errno);
    }
    return true;
}

bool ReplacementFile::Close() {
    if (handle_ == INVALID_HANDLE_VALUE) {
        return true;
    }
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle);
}

bool ReplacementFile::Commit() {
    if (handle_ != INVALID_HANDLE_VALUE || committed_ ||
        (unnamed_ == INVALID_HANDLE_VALUE && temporaryPath_.empty())) {
        return failWith(EBADF);
    }
    if (unnamed_ != INVALID_HANDLE_VALUE) {
        if (!nameUnnamed(DescriptorOf(unnamed_), targetPath_, temporaryPrefix_)) {
            return false;
        }
        CloseHandle(unnamed_);
        unnamed_ = INVALID_HANDLE_VALUE;
    } else if (!MoveFileExA(temporaryPath_, targetPath_, MOVEFILE_REPLACE_EXISTING)) {
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace os
