// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestFolder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace win32_testing {

namespace {

// Backs the Windows cases' temporary folder with the system's wide calls. The constructor takes
// the current directory as the folder's path, so the base class must have entered the folder by
// then. Methods that touch files build their paths through LongPath, and failures to write, open
// or make something are thrown with the name in UTF-8. On destruction the tree is emptied from the
// leaves up.
std::wstring WithLongPrefix(const std::wstring& path) {
    return path.starts_with(L"\\\\?\\") ? path : L"\\\\?\\" + path;
}

std::wstring CurrentDirectory() {
    std::wstring folder(32768, L'\0');
    // On success the call returns the length without the terminator, so the resize leaves just the
    // path.
    folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

// Depth first, because RemoveDirectoryW takes only an empty folder. Failures are passed over in
// silence, as this runs from a destructor.
void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Following these two entries would recurse into the folder itself or climb out of it.
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring child = path + L"\\" + name;
            ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            // These attributes were read by the search, before the reset above that lets read-only
            // entries be deleted, so they still tell a folder from a file.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                ::DeleteFileW(child.c_str());
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(path.c_str());
}

}  // namespace

// The system's own spelling of the folder, as the current directory reports it.
TestFolder::TestFolder() : widePath_(CurrentDirectory()) {}

TestFolder::~TestFolder() {
    // Windows does not remove a folder that is a process's current directory, so leaving it has to
    // come first.
    leave();
    RemoveTree(WithLongPrefix(widePath_));
}

std::wstring TestFolder::LongPath(const std::wstring& name) const {
    // The prefix turns off the system's path clean-up, so `name` needs backslashes and no "." or
    // ".." parts. "a.txt" in C:\t becomes \\?\C:\t\a.txt.
    return WithLongPrefix(name.empty() ? widePath_ : widePath_ + L"\\" + name);
}

void TestFolder::WriteFile(const std::wstring& name, const std::string& content,
                           DWORD attributes) const {
    const HANDLE file = ::CreateFileW(LongPath(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok =
        file != INVALID_HANDLE_VALUE &&
        ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
        written == content.size();
    ::CloseHandle(file);
    // The attributes go on last, once the content is written and the handle closed. A short write
    // counts as a failure too.
    if (!ok || !::SetFileAttributesW(LongPath(name).c_str(), attributes)) {
        throw std::runtime_error("cannot write " + Utf8(name));
    }
}

std::string TestFolder::ReadFile(const std::wstring& name) const {
    const HANDLE file =
        ::CreateFileW(LongPath(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot read " + Utf8(name));
    }
    std::string content;
    char block[4096];
    DWORD read = 0;
    // A successful read of no bytes marks the end: 5000 bytes arrive as 4096, 904 and then 0.
    while (::ReadFile(file, block, sizeof block, &read, nullptr) && read > 0) {
        content.append(block, read);
    }
    ::CloseHandle(file);
    return content;
}

void TestFolder::MakeFolder(const std::wstring& name, DWORD attributes) const {
    // Zero leaves the attributes the system gave. A folder that already exists makes the call
    // fail, and so throws.
    if (!::CreateDirectoryW(LongPath(name).c_str(), nullptr) ||
        (attributes != 0 && !::SetFileAttributesW(LongPath(name).c_str(), attributes))) {
        throw std::runtime_error("cannot make " + Utf8(name));
    }
}

std::vector<std::wstring> TestFolder::Names(const std::wstring& name) const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((LongPath(name) + L"\\*").c_str(), &found);
    // A folder that cannot be searched gives an empty list, not an exception.
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring entry = found.cFileName;
        if (entry != L"." && entry != L"..") {
            names.push_back(entry);
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    // Given an explicit length, the call counts no terminator. It rejects a length of zero, hence
    // the early return above.
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                          length, nullptr, nullptr);
    return result;
}

DWORD AttributesOf(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str());
}

}  // namespace win32_testing
