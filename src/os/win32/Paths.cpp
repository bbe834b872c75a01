// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/Paths.h"

#include <algorithm>

#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

// The system takes both separators; it writes "\".
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// A path as names compare: one kind of separator, none at the end but a drive root's.
std::wstring Comparable(const std::string& path) {
    std::wstring wide = win32::WideFromUtf8(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    while (wide.size() > 1 && wide.back() == L'\\' && !(wide.size() == 3 && wide[1] == L':')) {
        wide.pop_back();
    }
    return wide;
}

// Letter case does not tell names apart, as the file system upper-cases them.
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.empty() || IsSeparator(folder.back()) ? folder + name : folder + "\\" + name;
}

std::vector<std::string> FoldersBelow(const std::string& root, const std::string& path) {
    std::vector<std::string> folders;
    const std::wstring wideRoot = Comparable(root);
    const std::wstring widePath = Comparable(path);
    const bool onRoot =
        widePath.size() >= wideRoot.size() &&
        EqualIgnoringCase(std::wstring_view(widePath).substr(0, wideRoot.size()), wideRoot) &&
        (widePath.size() == wideRoot.size() || wideRoot.ends_with(L'\\') ||
         widePath[wideRoot.size()] == L'\\');
    if (!onRoot) {
        return folders;
    }
    // The root is measured in the path's own bytes: both spell it alike but for letter case.
    std::size_t start =
        win32::Utf8FromWide(std::wstring_view(widePath).substr(0, wideRoot.size())).size();
    while (start < path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        if (end > start) {
            folders.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return folders;
}

bool SamePath(const std::string& a, const std::string& b) {
    return EqualIgnoringCase(Comparable(a), Comparable(b));
}

std::string FileNameOf(const std::string& path) {
    const std::size_t last = path.find_last_of("\\/");
    if (last != std::string::npos) {
        return path.substr(last + 1);
    }
    // "C:name" is a name on drive C.
    return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
}

}  // namespace os
