#include "os/ReplacementFile.h"

#include <random>
#include <utility>

namespace {

constexpr os::HANDLE noHandle = os::INVALID_HANDLE_VALUE;

}  // namespace

#include <windows.h>

#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/WideText.h"

namespace {

// Inside namespace os, HANDLE is the program's and the system's macro expands to -1 of it.
const ::HANDLE noSystemHandle = INVALID_HANDLE_VALUE;

}  // namespace

namespace os {

namespace {

// A link at the target is followed, so that the file it leads to is what gets replaced.
std::wstring ResolveLink(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return path;
    }
    const ::HANDLE file = ::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == noSystemHandle) {
        return path;
    }
    std::wstring target(MAX_PATH, L'\0');
    DWORD length =
        ::GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), 0);
    if (length >= target.size()) {
        target.resize(length + 1);
        length =
            ::GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), 0);
    }
    ::CloseHandle(file);
    if (length == 0 || length >= target.size()) {
        return path;
    }
    target.resize(length);
    return target;
}

std::wstring FolderOf(const std::wstring& path) {
    const auto separator = path.rfind(L'\\');
    return separator == std::wstring::npos ? std::wstring(L".") : path.substr(0, separator + 1);
}

std::wstring RandomSuffix() {
    static constexpr wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(letters)) - 2);
    std::wstring suffix(10, L' ');
    for (wchar_t& c : suffix) {
        c = letters[pick(device)];
    }
    return suffix;
}

// The one sure sign that a file can be replaced: it can be opened to be deleted. That fails
// while another program has it open without allowing it, or when it is read-only.
bool CanBeReplaced(const std::wstring& path) {
    const ::HANDLE file =
        ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == noSystemHandle) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

}  // namespace

// The system has no unnamed files to write into: the temporary file has a name from the start,
// and the hidden attribute.
ReplacementFile::ReplacementFile(std::string temporaryPrefix)
    : temporaryPrefix_(std::move(temporaryPrefix)) {}

ReplacementFile::~ReplacementFile() {
    Close();
    if (!temporaryPath_.empty() && !committed_) {
        DeleteFileA(temporaryPath_);
    }
}

bool ReplacementFile::Create(const std::string& targetPath) {
    win32::QuietDriveErrors quiet;
    const std::wstring target = win32::SystemPath(targetPath);
    if (target.empty() || win32::IsDevicePath(target)) {
        ::SetLastError(target.empty() ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_NAME);
        return false;
    }
    const std::wstring resolved = ResolveLink(target);
    targetPath_ = win32::ProgramPath(resolved);
    const DWORD existing = ::GetFileAttributesW(resolved.c_str());
    if (existing == INVALID_FILE_ATTRIBUTES) {
        const DWORD reason = ::GetLastError();
        if (reason != ERROR_FILE_NOT_FOUND) {
            ::SetLastError(reason);
            return false;
        }
    } else if ((existing & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    } else if (!CanBeReplaced(resolved)) {
        return false;
    }
    const std::string folder = win32::ProgramPath(FolderOf(resolved));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            folder + temporaryPrefix_ + win32::Utf8FromWide(RandomSuffix());
        handle_ = CreateFileA(candidate, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, noHandle);
        if (handle_ != noHandle) {
            temporaryPath_ = candidate;
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    return false;
}

bool ReplacementFile::Close() {
    if (handle_ == noHandle) {
        return true;
    }
    const HANDLE handle = handle_;
    handle_ = noHandle;
    return CloseHandle(handle);
}

bool ReplacementFile::Commit() {
    if (temporaryPath_.empty() || handle_ != noHandle) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    win32::QuietDriveErrors quiet;
    const std::wstring temporary = win32::SystemPath(temporaryPath_);
    const std::wstring target = win32::SystemPath(targetPath_);
    // The result shows as the file it replaces did, or as a new file does, never hidden.
    const DWORD replaced = ::GetFileAttributesW(target.c_str());
    const DWORD shown = replaced != INVALID_FILE_ATTRIBUTES ? replaced : FILE_ATTRIBUTE_ARCHIVE;
    if (!::SetFileAttributesW(temporary.c_str(), shown) ||
        !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD reason = ::GetLastError();
        ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_HIDDEN);
        ::SetLastError(reason);
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace os
