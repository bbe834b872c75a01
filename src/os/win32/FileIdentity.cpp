// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileIdentity.h"

#include "os/win32/QuietDriveErrors.h"
#include "os/win32/SystemPath.h"
#include "os/win32/UniqueHandle.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

// Opened for its attributes only, which no other open's sharing can refuse, and through links
// to what they lead to.
bool InformationOf(const std::string& name, BY_HANDLE_FILE_INFORMATION& information) {
    const std::wstring path = win32::SystemPath(name);
    if (path.empty() || win32::IsDevicePath(path)) {
        return false;
    }
    const win32::UniqueHandle file(::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.Valid() && ::GetFileInformationByHandle(file.Get(), &information) != 0;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& name) {
    win32::QuietDriveErrors quiet;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!InformationOf(name, information)) {
        return std::nullopt;
    }
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

}  // namespace os
