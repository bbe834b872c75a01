// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/AbandonedTemporaryFiles.h"

#include <string>
#include <vector>

#include "os/TemporaryNames.h"
#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/UniqueHandle.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

// What a temporary file looks like from its folder: hidden, neither a folder nor a link.
bool MayBeOurs(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_HIDDEN) != 0 &&
           (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// The writer holds its temporary file open without sharing until it has renamed it. The system
// closes a process's handles however it ends, so opening it without sharing succeeds only once
// no one holds it; on a network share the server keeps the sharing of every client's opens.
void RemoveIfAbandoned(const std::wstring& path) {
    const win32::UniqueHandle file(::CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0,
                                                 nullptr, OPEN_EXISTING,
                                                 FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.Valid()) {
        return;  // held by its writer, or gone
    }
    BY_HANDLE_FILE_INFORMATION opened{};
    if (::GetFileInformationByHandle(file.Get(), &opened) && MayBeOurs(opened.dwFileAttributes) &&
        opened.nNumberOfLinks == 1) {
        FILE_DISPOSITION_INFO remove{};
        remove.DeleteFile = TRUE;
        ::SetFileInformationByHandle(file.Get(), FileDispositionInfo, &remove, sizeof remove);
    }
}

}  // namespace

void RemoveAbandonedTemporaryFiles(const std::string& folder, const std::string& namePrefix) {
    win32::QuietDriveErrors quiet;
    std::wstring path = win32::SystemPath(folder);
    if (path.empty()) {
        return;
    }
    if (!path.ends_with(L'\\')) {
        path += L'\\';
    }
    const std::wstring pattern = path + win32::WideFromUtf8(namePrefix) + L"*";
    WIN32_FIND_DATAW found;
    win32::UniqueSearch search(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                                  FindExSearchNameMatch, nullptr, 0));
    if (!search.Valid()) {
        return;
    }
    // The names first, so that nothing is removed from the folder while it is being read.
    std::vector<std::wstring> candidates;
    do {
        if (MayBeOurs(found.dwFileAttributes) &&
            IsTemporaryName(win32::Utf8FromWide(found.cFileName), namePrefix)) {
            candidates.push_back(path + found.cFileName);
        }
    } while (::FindNextFileW(search.Get(), &found));
    search.Reset();
    for (const std::wstring& candidate : candidates) {
        RemoveIfAbandoned(candidate);
    }
}

}  // namespace os
