// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system's drive queries, called through this table so that tests can give drives of every
// kind (removable, network, without a medium) that the machine running them does not have.
// Production code never changes them.

#include <string>

#include "os/CallTable.h"

namespace os::win32 {

struct DriveQueries {
    /// The letters in use, bit 0 for A, as GetLogicalDrives gives them.
    unsigned long (*logicalDrives)();
    /// The kind of drive of a root ("C:\"), one of the system's DRIVE_ values.
    unsigned (*driveType)(const std::wstring& root);
    /// The volume label of a root; false with the system's error when the volume cannot be read.
    bool (*volumeLabel)(const std::wstring& root, std::wstring& label);
    /// The network name that a drive ("X:") is connected to; false when it has none.
    bool (*networkName)(const std::wstring& drive, std::wstring& name);

    /// The system's own.
    static DriveQueries Real();
};

inline DriveQueries& DriveQueriesInForce() {
    return CallsInForce<DriveQueries>();
}
using ScopedDriveQueries = ScopedCalls<DriveQueries>;

}  // namespace os::win32
