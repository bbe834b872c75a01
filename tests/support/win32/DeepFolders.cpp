// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DeepFolders.h"

#include <stdexcept>

// After the headers whose names its macros would replace.
#include <windows.h>

namespace testing_support {

namespace {

const std::wstring longPrefix = L"\\\\?\\";

std::wstring currentFolder() {
    std::wstring folder(32768, L'\0');
    folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder.starts_with(longPrefix) ? folder : longPrefix + folder;
}

}  // namespace

std::size_t pathLimit() {
    return MAX_PATH;
}

// Made and entered by their full paths with the long-path prefix, which no length stops.
std::string makeDeepFolders() {
    std::string relative;
    for (int level = 0; level < 4; ++level) {  // about 330 characters
        const char letter = static_cast<char>('a' + level);
        const std::wstring folder =
            currentFolder() + L"\\" + std::wstring(80, static_cast<wchar_t>(letter));
        if (!::CreateDirectoryW(folder.c_str(), nullptr) ||
            !::SetCurrentDirectoryW(folder.c_str())) {
            throw std::runtime_error("cannot make deep folders");
        }
        relative += (relative.empty() ? "" : "\\") + std::string(80, letter);
    }
    return relative;
}

}  // namespace testing_support
