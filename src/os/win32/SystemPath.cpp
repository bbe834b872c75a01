// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/win32/SystemPath.h"

#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os::win32 {

namespace {

// Turns the program's UTF-8 names into full UTF-16 paths for the wide file functions, and the
// system's paths back into their plain form. A name is widened, expanded against the current
// directory, then prefixed if it is long; an empty result passes through the later steps still
// empty. The prefixes are compared exactly, case included.
constexpr std::wstring_view longPrefix = L"\\\\?\\";
constexpr std::wstring_view longUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view devicePrefix = L"\\\\.\\";

// Folders are limited to 12 characters less than files, to leave room for an 8.3 name.
constexpr std::size_t classicLimit = MAX_PATH - 12;

bool IsDriveRoot(std::wstring_view path) {
    return path.size() >= 3 &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
           path[1] == L':' && path[2] == L'\\';
}

}  // namespace

std::wstring FullPathOf(const std::wstring& name) {
    if (name.empty()) {
        return {};
    }
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) {
            return {};
        }
        // With room enough the length leaves out the terminator, otherwise it counts it: a path of
        // 300 characters gives 301 first, then 300, which ends the loop.
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);  // the size it needs, terminator included
    }
}

std::wstring SystemPathOfFull(std::wstring full) {
    // Prefixed paths are ruled out here because they too begin with the two backslashes that mark
    // a network path below.
    if (full.size() < classicLimit || full.starts_with(longPrefix) ||
        full.starts_with(devicePrefix)) {
        return full;
    }
    if (full.starts_with(L"\\\\")) {
        return std::wstring(longUncPrefix) + full.substr(2);
    }
    return std::wstring(longPrefix) + full;
}

std::wstring SystemPath(const std::string& name) {
    return SystemPathOfFull(FullPathOf(WideFromUtf8(name)));
}

bool IsDevicePath(std::wstring_view path) {
    if (path.starts_with(devicePrefix)) {
        return true;
    }
    if (!path.starts_with(longPrefix)) {
        return false;
    }
    const std::wstring_view rest = path.substr(longPrefix.size());
    // \\?\C:\a.txt is a file's path, while \\?\C: without the last backslash is the volume itself
    // and counts as a device.
    return !IsDriveRoot(rest) && !rest.starts_with(L"UNC\\") && !rest.starts_with(L"Volume{");
}

std::wstring PlainPath(std::wstring_view path) {
    if (path.starts_with(longUncPrefix)) {
        return L"\\\\" + std::wstring(path.substr(longUncPrefix.size()));
    }
    // A \\?\Volume{ path has no drive letter to fall back on, so it keeps its prefix.
    if (path.starts_with(longPrefix) && IsDriveRoot(path.substr(longPrefix.size()))) {
        return std::wstring(path.substr(longPrefix.size()));
    }
    return std::wstring(path);
}

std::string ProgramPath(std::wstring_view path) {
    return Utf8FromWide(PlainPath(path));
}

}  // namespace os::win32
