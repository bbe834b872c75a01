// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReplacementSteps.h"

// The replacement's steps on Windows. The system has no unnamed files to write into: the
// temporary file has a name from the start, and the hidden attribute. It is renamed through its
// open handle where the file system lets it, by its name once closed where not.

#include <cstddef>
#include <vector>

#include "os/AbandonedTemporaryFiles.h"
#include "os/TemporaryNames.h"
#include "os/win32/AbandonedFiles.h"
#include "os/win32/FileCalls.h"
#include "os/win32/FileOpening.h"
#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/UniqueHandle.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os::replacement {

struct State {
    std::string namePrefix;       // what the temporary files' names begin with
    std::wstring wideNamePrefix;  // the same in UTF-16
    // The file to replace, a link at the given path followed, as the wide file functions take
    // it; and its folder, ending in its separator, as GetFullPathNameW writes it.
    std::wstring target;
    std::wstring folder;
    std::wstring temporary;  // the temporary file, as the wide file functions take it
    FileHandle held;
    bool replaces = false;  // a file had the target's name at Commit
    // The attributes the new file is to show once it has the name, as the earlier file did or
    // as a new file does; and whether it shows them already.
    DWORD attributes = 0;
    bool shown = false;
};

void StateDeleter::operator()(State* state) const {
    delete state;
}

namespace {

using win32::SystemHandle;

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
int ReplaceRefusal(const std::wstring& path) {
    const win32::UniqueHandle file(
        ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return file.Valid() ? 0 : static_cast<int>(::GetLastError());
}

// A second handle of the same open file, which keeps it open, and unshared, once the first is
// closed. CloseHandle closes it as it closes any other.
int HoldOpen(File file, FileHandle& held) {
    HANDLE kept = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), SystemHandle(file), ::GetCurrentProcess(), &kept,
                           0, FALSE, DUPLICATE_SAME_ACCESS)) {
        return static_cast<int>(::GetLastError());
    }
    held = FileHandle(win32::FileOf(kept));
    return 0;
}

bool SetAttributes(HANDLE file, DWORD attributes) {
    FILE_BASIC_INFO basic{};  // times of 0 stay as they are
    basic.FileAttributes = attributes;
    return win32::FileCallsInForce().setFileInformationByHandle(file, FileBasicInfo, &basic,
                                                                sizeof basic) != 0;
}

bool RemoveThrough(HANDLE file) {
    FILE_DISPOSITION_INFO remove{};
    remove.DeleteFile = TRUE;
    return win32::FileCallsInForce().setFileInformationByHandle(file, FileDispositionInfo, &remove,
                                                                sizeof remove) != 0;
}

// Renames the open file itself, so that it stays held until it has the target's name.
bool RenameOver(HANDLE file, const std::wstring& target) {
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

}  // namespace

// Hidden by its attribute, not by its name.
OwnedState NewState(const std::string& temporaryPrefix) {
    OwnedState state(new State);
    state->namePrefix = temporaryPrefix;
    state->wideNamePrefix = win32::WideFromUtf8(temporaryPrefix);
    return state;
}

int NotOpenError() {
    return ERROR_INVALID_HANDLE;
}

int FindTarget(State& state, const std::string& path) {
    win32::QuietDriveErrors quiet;
    const std::wstring given = win32::SystemPath(path);
    if (given.empty() || win32::IsDevicePath(given)) {
        return given.empty() ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_NAME;
    }
    const std::wstring resolved = win32::PlainPath(ResolveLink(given));
    state.target = win32::SystemPathOfFull(resolved);
    state.folder = FolderOf(resolved);
    const DWORD existing = ::GetFileAttributesW(state.target.c_str());
    if (existing == INVALID_FILE_ATTRIBUTES) {
        const DWORD reason = ::GetLastError();
        return reason == ERROR_FILE_NOT_FOUND ? 0 : static_cast<int>(reason);
    }
    if ((existing & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    return ReplaceRefusal(state.target);
}

void RemoveAbandonedBeside(const State& state) {
    win32::AbandonedFilesIn folder(state.folder, state.wideNamePrefix, state.namePrefix);
    RemoveAbandonedTemporaryFiles(folder);
}

int OpenTemporary(State& state, FileHandle& file) {
    int reason = ERROR_FILE_EXISTS;
    const bool made =
        TryFreshNames(state.folder + state.wideNamePrefix, [&](const std::wstring& candidate) {
            const std::wstring path = win32::SystemPathOfFull(candidate);
            File opened = NoFile;
            // The right to delete it lets Commit rename the open file.
            reason = win32::OpenSystemFile(path, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, NoFile, opened);
            if (reason != 0) {
                return reason == ERROR_FILE_EXISTS ? NameTry::Taken : NameTry::Failed;
            }
            file = FileHandle(opened);
            state.temporary = path;
            reason = HoldOpen(file.Get(), state.held);
            return reason == 0 ? NameTry::Made : NameTry::Failed;
        });
    return made ? 0 : reason;
}

bool HoldsTemporary(const State& state) {
    return state.held.Valid();
}

// The result shows as the file it replaces did, or as a new file does, never hidden.
bool FindFileToReplace(State& state) {
    win32::QuietDriveErrors quiet;
    const DWORD replaced = ::GetFileAttributesW(state.target.c_str());
    state.replaces = replaced != INVALID_FILE_ATTRIBUTES;
    state.attributes = state.replaces ? replaced : DWORD{FILE_ATTRIBUTE_ARCHIVE};
    return state.replaces;
}

// A flush that the file system answers as one it cannot make (some network file systems and
// drivers) leaves the bytes as safe as it keeps them: only a flush that failed fails the commit.
int PutDataOnDevice(State& state) {
    win32::QuietDriveErrors quiet;
    if (win32::FileCallsInForce().flushFileBuffers(SystemHandle(state.held.Get())) != 0) {
        return 0;
    }
    const DWORD reason = ::GetLastError();
    return reason == ERROR_INVALID_FUNCTION || reason == ERROR_NOT_SUPPORTED
               ? 0
               : static_cast<int>(reason);
}

// The new file takes the attributes it is to show before it takes the target's name, where the
// file system lets an open file's attributes be set, and by its new name once closed where not.
int MoveIn(State& state) {
    win32::QuietDriveErrors quiet;
    const HANDLE file = SystemHandle(state.held.Get());
    state.shown = SetAttributes(file, state.attributes);
    if (RenameOver(file, state.target)) {
        return 0;
    }
    // Some servers and drives rename no open file: it is renamed by its name once closed, hidden
    // again meanwhile, as a temporary file. Another writer's clean-up could take it then; the
    // join fails as when the target cannot be replaced, which stays as it was. Over an earlier
    // file the move is written through, as the flush of a renamed file writes its name.
    SetAttributes(file, FILE_ATTRIBUTE_HIDDEN);
    state.shown = false;
    state.held.Close();
    const DWORD writeThrough = state.replaces ? MOVEFILE_WRITE_THROUGH : 0;
    if (win32::FileCallsInForce().moveFileEx(state.temporary.c_str(), state.target.c_str(),
                                             MOVEFILE_REPLACE_EXISTING | writeThrough)) {
        return 0;
    }
    const DWORD reason = ::GetLastError();
    ::DeleteFileW(state.temporary.c_str());
    return static_cast<int>(reason);
}

// The same flush as the data's, once the file is renamed, writes its new name through; a file
// moved by its name was moved written through.
int PutNameOnDevice(State& state) {
    return state.held.Valid() ? PutDataOnDevice(state) : 0;
}

void ReleaseRenamedFile(State& state) {
    state.held.Close();
    if (!state.shown) {
        win32::QuietDriveErrors quiet;
        ::SetFileAttributesW(state.target.c_str(), state.attributes);
    }
}

// Removed through the handle that still holds it, so that no one else takes it meanwhile; by its
// name once closed where the file system refuses that.
void RemoveTemporary(State& state) {
    if (!state.held.Valid()) {
        return;
    }
    const bool removed = RemoveThrough(SystemHandle(state.held.Get()));
    state.held.Close();
    if (!removed) {
        win32::QuietDriveErrors quiet;
        ::DeleteFileW(state.temporary.c_str());
    }
}

}  // namespace os::replacement
