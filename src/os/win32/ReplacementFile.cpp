#include "os/ReplacementFile.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "os/AbandonedTemporaryFiles.h"
#include "os/TemporaryNames.h"
#include "os/win32/FileCalls.h"
#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/UniqueHandle.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

using win32::SystemHandle;
using win32::program::noHandle;

// A link at the target is followed, so that the file it leads to is what gets replaced.
std::wstring ResolveLink(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return path;
    }
    const win32::UniqueHandle file(::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.Valid()) {
        return path;
    }
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(file.Get(), target.data(),
                                               static_cast<DWORD>(target.size()), 0);
    if (length >= target.size()) {
        target.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(file.Get(), target.data(),
                                             static_cast<DWORD>(target.size()), 0);
    }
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

// The one sure sign that a file can be replaced: it can be opened to be deleted. That fails
// while another program has it open without allowing it, or when it is read-only.
bool CanBeReplaced(const std::wstring& path) {
    return win32::UniqueHandle(::CreateFileW(path.c_str(), DELETE,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                             nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                             nullptr))
        .Valid();
}

// A second handle of the same open file, which keeps it open, and unshared, once the first is
// closed. CloseHandle closes it as it closes any other.
HANDLE HoldOpen(HANDLE handle) {
    ::HANDLE held = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), SystemHandle(handle), ::GetCurrentProcess(),
                           &held, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
        return noHandle;
    }
    return reinterpret_cast<HANDLE>(held);
}

bool SetAttributes(::HANDLE file, DWORD attributes) {
    FILE_BASIC_INFO basic{};  // times of 0 stay as they are
    basic.FileAttributes = attributes;
    return win32::FileCallsInForce().setFileInformationByHandle(file, FileBasicInfo, &basic,
                                                                sizeof basic) != 0;
}

bool RemoveThrough(::HANDLE file) {
    FILE_DISPOSITION_INFO remove{};
    remove.DeleteFile = TRUE;
    return win32::FileCallsInForce().setFileInformationByHandle(file, FileDispositionInfo, &remove,
                                                                sizeof remove) != 0;
}

// Renames the open file itself, so that it stays held until it has the target's name.
bool RenameOver(::HANDLE file, const std::wstring& target) {
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    target.copy(rename->FileName, target.size());
    rename->FileName[target.size()] = L'\0';
    return win32::FileCallsInForce().setFileInformationByHandle(
               file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size())) != 0;
}

// A flush that the file system answers as one it cannot make (some network file systems and
// drivers) leaves the bytes as safe as it keeps them: only a flush that failed fails the commit.
bool FlushUnsupported(DWORD reason) {
    return reason == ERROR_INVALID_FUNCTION || reason == ERROR_NOT_SUPPORTED;
}

// The new file's bytes on the device before the earlier file is let go of, so that a power cut
// leaves under the name either the earlier file whole or the new one whole. Once the file is
// renamed, the same flush writes its new name through.
bool PutOnDevice(::HANDLE file) {
    return win32::FileCallsInForce().flushFileBuffers(file) != 0 ||
           FlushUnsupported(::GetLastError());
}

}  // namespace

// The system has no unnamed files to write into: the temporary file has a name from the start,
// and the hidden attribute.

ReplacementFile::~ReplacementFile() {
    Close();
    if (!held_.Valid()) {
        return;
    }
    // Removed through the handle that still holds it, so that no one else takes it meanwhile;
    // by its name once closed where the file system refuses that.
    const bool removed = committed_ || RemoveThrough(SystemHandle(held_.Get()));
    held_.Close();
    if (!removed) {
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
    RemoveAbandonedTemporaryFiles(folder, temporaryPrefix_);
    return TryFreshNames(folder + temporaryPrefix_, [this](const std::string& candidate) {
        // The right to delete it lets Commit rename the open file.
        handle_ = FileHandle(CreateFileA(candidate, GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                                         nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, noHandle));
        if (!handle_.Valid()) {
            return ::GetLastError() == ERROR_FILE_EXISTS ? NameTry::Taken : NameTry::Failed;
        }
        temporaryPath_ = candidate;
        held_ = FileHandle(HoldOpen(handle_.Get()));
        return held_.Valid() ? NameTry::Made : NameTry::Failed;
    });
}

bool ReplacementFile::Commit() {
    if (!held_.Valid() || handle_.Valid() || committed_) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    win32::QuietDriveErrors quiet;
    const ::HANDLE held = SystemHandle(held_.Get());
    const std::wstring target = win32::SystemPath(targetPath_);
    // The result shows as the file it replaces did, or as a new file does, never hidden; it
    // takes those attributes before it takes the target's name, where the file system lets an
    // open file's attributes be set, and by its new name where not.
    const DWORD replaced = ::GetFileAttributesW(target.c_str());
    const bool replacing = replaced != INVALID_FILE_ATTRIBUTES;
    const DWORD shown = replacing ? replaced : FILE_ATTRIBUTE_ARCHIVE;
    // Only a file that replaces another is synced: under a new name it is written as the
    // system's own copy writes it, its inputs still there to join again.
    if (replacing && !PutOnDevice(held)) {
        return false;
    }
    bool shownAlready = SetAttributes(held, shown);
    DWORD nameLost = 0;  // why the new name may not be on the device, where it may not
    if (RenameOver(held, target)) {
        if (replacing && !PutOnDevice(held)) {
            nameLost = ::GetLastError();
        }
        held_.Close();
    } else {
        // Some servers and drives rename no open file: it is renamed by its name once closed,
        // hidden again meanwhile, as a temporary file. Another writer's clean-up could take it
        // then; the join fails as when the target cannot be replaced, which stays as it was.
        SetAttributes(held, FILE_ATTRIBUTE_HIDDEN);
        shownAlready = false;
        held_.Close();
        const DWORD writeThrough = replacing ? MOVEFILE_WRITE_THROUGH : 0;
        if (!win32::FileCallsInForce().moveFileEx(win32::SystemPath(temporaryPath_).c_str(),
                                                  target.c_str(),
                                                  MOVEFILE_REPLACE_EXISTING | writeThrough)) {
            const DWORD reason = ::GetLastError();
            DeleteFileA(temporaryPath_);
            ::SetLastError(reason);
            return false;
        }
    }
    committed_ = true;
    if (!shownAlready) {
        ::SetFileAttributesW(target.c_str(), shown);
    }
    // Failing here, the new file has the name already, but may lose it in a power cut.
    if (nameLost != 0) {
        ::SetLastError(nameLost);
        return false;
    }
    return true;
}

}  // namespace os
