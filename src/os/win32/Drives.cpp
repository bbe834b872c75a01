// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/Drives.h"

#include <algorithm>

#include "os/win32/DriveQueries.h"
#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

constexpr int letters = 26;

std::wstring RootOf(int letter) {
    return {static_cast<wchar_t>(L'A' + letter), L':', L'\\'};
}

// The drive letter of a root as Drive::root writes it ("C:\"); -1 for anything else.
int LetterOf(const std::string& root) {
    if (root.size() != 3 || root[1] != ':' || root[2] != '\\') {
        return -1;
    }
    const char letter = root[0];
    return letter >= 'A' && letter <= 'Z'   ? letter - 'A'
           : letter >= 'a' && letter <= 'z' ? letter - 'a'
                                            : -1;
}

// What names a drive in the selector. A removable drive is never asked: that could spin up or
// wait for its medium. A network drive's name is what it is connected to, known without asking
// the server.
std::string NameOf(int letter, unsigned kind) {
    const win32::DriveQueries& queries = win32::DriveQueriesInForce();
    std::wstring name;
    switch (kind) {
        case DRIVE_FIXED:
        case DRIVE_CDROM:
        case DRIVE_RAMDISK:
            if (!queries.volumeLabel(RootOf(letter), name)) {
                return {};  // no medium, or an unreadable one: no label
            }
            break;
        case DRIVE_REMOTE:
            if (!queries.networkName(RootOf(letter).substr(0, 2), name)) {
                return {};
            }
            break;
        default:
            return {};
    }
    return win32::Utf8FromWide(name);
}

bool IsListed(unsigned kind) {
    return kind == DRIVE_REMOVABLE || kind == DRIVE_FIXED || kind == DRIVE_REMOTE ||
           kind == DRIVE_CDROM || kind == DRIVE_RAMDISK;
}

}  // namespace

std::vector<Drive> ListDrives() {
    win32::QuietDriveErrors quiet;
    const win32::DriveQueries& queries = win32::DriveQueriesInForce();
    const unsigned long inUse = queries.logicalDrives();
    std::vector<Drive> drives;
    for (int letter = 0; letter < letters; ++letter) {
        if ((inUse & (1ul << letter)) == 0) {
            continue;
        }
        const unsigned kind = queries.driveType(RootOf(letter));
        if (!IsListed(kind)) {
            continue;
        }
        drives.push_back({win32::Utf8FromWide(RootOf(letter)),
                          std::string{static_cast<char>('a' + letter), ':'}, NameOf(letter, kind)});
    }
    return drives;
}

std::string DriveOf(const std::string& path) {
    std::string_view rest = path;
    if (rest.starts_with("\\\\?\\UNC\\")) {
        return DriveOf("\\\\" + path.substr(8));
    }
    if (rest.starts_with("\\\\?\\")) {
        rest.remove_prefix(4);
    }
    // A network path has no letter: its share stands for the drive.
    if (rest.starts_with("\\\\")) {
        const std::size_t server = rest.find_first_of("\\/", 2);
        if (server == std::string_view::npos || server == 2) {
            return {};
        }
        const std::size_t share = std::min(rest.find_first_of("\\/", server + 1), rest.size());
        if (share == server + 1) {
            return {};
        }
        std::string root(rest.substr(0, share));
        std::replace(root.begin(), root.end(), '/', '\\');
        return root + "\\";
    }
    const int letter = rest.size() >= 2 && rest[1] == ':' ? LetterOf({rest[0], ':', '\\'}) : -1;
    return letter < 0 ? std::string() : win32::Utf8FromWide(RootOf(letter));
}

bool IsDriveReady(const std::string& root) {
    win32::QuietDriveErrors quiet;
    const win32::DriveQueries& queries = win32::DriveQueriesInForce();
    const int letter = LetterOf(root);
    const bool isShare = letter < 0 && root.starts_with("\\\\") && DriveOf(root) == root;
    if (!isShare && (letter < 0 || (queries.logicalDrives() & (1ul << letter)) == 0)) {
        ::SetLastError(ERROR_NOT_READY);
        return false;
    }
    std::wstring label;
    if (queries.volumeLabel(isShare ? win32::WideFromUtf8(root) : RootOf(letter), label)) {
        return true;
    }
    // Without its medium, gone, or unreachable, a drive is not ready; a drive the user may not
    // read keeps its own reason.
    if (::GetLastError() != ERROR_ACCESS_DENIED) {
        ::SetLastError(ERROR_NOT_READY);
    }
    return false;
}

}  // namespace os
