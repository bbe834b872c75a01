// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/DirectorySearch.h"

#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/UniqueHandle.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

// Each character is read only once the one before it is known not to end the name. "..." and
// ".git" are ordinary names here.
bool IsDotOrDotDot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

FoundEntry EntryOf(const WIN32_FIND_DATAW& found, const std::string& name) {
    const DWORD attributes = found.dwFileAttributes;
    FoundEntry entry;
    entry.name = name;
    entry.isDirectory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Links are not singled out: one to a file counts as a regular file, one to a folder as a
    // directory.
    entry.isRegularFile = !entry.isDirectory && (attributes & FILE_ATTRIBUTE_DEVICE) == 0;
    // The system attribute alone is enough to count as hidden.
    entry.isHidden = (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
    return entry;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// Hands over each entry while the search is still open, so a failure midway returns false after
// `found` has already been called for some entries.
bool ReadDirectory(const std::string& folder, const std::function<void(const FoundEntry&)>& found) {
    win32::QuietDriveErrors quiet;
    const std::wstring path = win32::SystemPath(folder);
    if (path.empty()) {
        ::SetLastError(folder.empty() ? ERROR_PATH_NOT_FOUND : ::GetLastError());
        return false;
    }
    // "C:\" becomes "C:\*" and "C:\Docs" becomes "C:\Docs\*", never with a doubled separator.
    const std::wstring pattern = path + (path.ends_with(L'\\') ? L"*" : L"\\*");
    WIN32_FIND_DATAW next;
    win32::UniqueSearch search(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &next,
                                                  FindExSearchNameMatch, nullptr,
                                                  FIND_FIRST_EX_LARGE_FETCH));
    if (!search.Valid()) {
        // A drive's empty root has not even "." and "..": nothing found there is no failure.
        const DWORD reason = ::GetLastError();
        if (reason == ERROR_FILE_NOT_FOUND && IsFolder(path)) {
            return true;
        }
        ::SetLastError(reason);
        return false;
    }
    do {
        if (!IsDotOrDotDot(next.cFileName)) {
            // The converted name is a temporary that lives until this statement ends, and so
            // outlasts the call.
            found(EntryOf(next, win32::Utf8FromWide(next.cFileName)));
        }
    } while (::FindNextFileW(search.Get(), &next));
    // Taken before the search is closed, since closing may change the last error. Running out of
    // files is the normal end; any other reason means the listing is incomplete.
    const DWORD reason = ::GetLastError();
    search.Reset();
    if (reason != ERROR_NO_MORE_FILES) {
        ::SetLastError(reason);
        return false;
    }
    return true;
}

bool ListDirectory(const std::string& folder, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    const bool read = ReadDirectory(folder, [&entries](const FoundEntry& found) {
        entries.push_back(
            {std::string(found.name), found.isDirectory, found.isRegularFile, found.isHidden});
    });
    if (!read) {
        // Entries gathered before the failure are dropped, so a caller never takes part of a
        // folder for the whole.
        entries.clear();  // as the search always had it
    }
    return read;
}

}  // namespace os
