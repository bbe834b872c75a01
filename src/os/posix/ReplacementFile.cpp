#include "os/ReplacementFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace os {

namespace {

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

std::string randomSuffix() {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    std::string suffix(10, ' ');
    for (char& c : suffix) {
        c = letters[pick(device)];
    }
    return suffix;
}

}  // namespace

ReplacementFile::~ReplacementFile() {
    Close();
    if (!temporaryPath_.empty() && !committed_) {
        ::unlink(temporaryPath_.c_str());
    }
}

bool ReplacementFile::Create(const std::string& targetPath) {
    targetPath_ = resolveLink(targetPath);
    struct stat existing {};
    const bool exists = ::stat(targetPath_.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        SetLastError(errno);
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        SetLastError(S_ISDIR(existing.st_mode) ? EISDIR : ENOTSUP);
        return false;
    }
    if (exists && ::access(targetPath_.c_str(), W_OK) != 0) {
        SetLastError(errno);
        return false;
    }
    const std::string folder = folderOf(targetPath_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "/.quillect-" + randomSuffix();
        handle_ = CreateFileA(candidate, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, INVALID_HANDLE_VALUE);
        if (handle_ != INVALID_HANDLE_VALUE) {
            temporaryPath_ = candidate;
            break;
        }
        if (GetLastError() != EEXIST) {
            return false;
        }
    }
    if (handle_ == INVALID_HANDLE_VALUE) {
        return false;
    }
    if (exists && ::chmod(temporaryPath_.c_str(), existing.st_mode & 07777) != 0) {
        SetLastError(errno);
        return false;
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
    if (temporaryPath_.empty() || handle_ != INVALID_HANDLE_VALUE) {
        SetLastError(EBADF);
        return false;
    }
    if (!MoveFileExA(temporaryPath_, targetPath_, MOVEFILE_REPLACE_EXISTING)) {
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace os
