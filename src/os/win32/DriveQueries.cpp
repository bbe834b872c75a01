// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/win32/DriveQueries.h"
#include "os/win32/WindowsHeaders.h"

// The network header needs <windows.h> before it.
#include <winnetwk.h>

namespace os::win32 {

namespace {

unsigned long LogicalDrives() {
    return ::GetLogicalDrives();
}

unsigned DriveType(const std::wstring& root) {
    return ::GetDriveTypeW(root.c_str());
}

// Leaves `label` untouched on failure. A volume without a label still succeeds, with an empty one.
bool VolumeLabel(const std::wstring& root, std::wstring& label) {
    wchar_t name[MAX_PATH + 1] = {};
    if (!::GetVolumeInformationW(root.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr,
                                 nullptr, 0)) {
        return false;
    }
    label = name;
    return true;
}

bool NetworkName(const std::wstring& drive, std::wstring& name) {
    std::wstring remote(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = static_cast<DWORD>(remote.size());
        const DWORD result = ::WNetGetConnectionW(drive.c_str(), remote.data(), &length);
        // The call has put the size it needs into `length`, so the next round has room.
        if (result == ERROR_MORE_DATA) {
            remote.resize(length);
            continue;
        }
        // A remembered connection that is not connected now still has its name.
        if (result != NO_ERROR && result != ERROR_CONNECTION_UNAVAIL) {
            return false;
        }
        // The buffer keeps its full size after the call: "\\srv\docs" in 260 characters is cut to
        // its 10 at the first null.
        remote.resize(wcsnlen(remote.c_str(), remote.size()));
        name = remote;
        // An empty name counts as having none.
        return !name.empty();
    }
}

}  // namespace

// Filled by position, in the order DriveQueries declares its members. VolumeLabel and NetworkName
// have the same signature, so swapping them would still compile.
DriveQueries DriveQueries::Real() {
    return {LogicalDrives, DriveType, VolumeLabel, NetworkName};
}

}  // namespace os::win32
