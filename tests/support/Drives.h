// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

// The drives that folders lie on, found by the system's own means rather than by the layer
// under test.

namespace testing_support {

/// The root of the drive that holds the absolute path `path`, as the browser names drives: on
/// Linux the mount point of the listed volume nearest above it by the mount table in force (a
/// mount the system makes for itself, as a tmpfs on /tmp, is a folder of the volume below), on
/// Windows its letter's root ("C:\").
std::string driveOf(const std::string& path);

/// What a folder list shows for the path from the root of `folder`'s drive down to `folder`:
/// the root, then the name of each folder below it.
std::vector<std::string> pathEntries(const std::string& folder);

/// The root of a drive that is not there: on POSIX a folder made in `folder` with no volume
/// mounted on it, as a volume taken away leaves its mount point; on Windows the root of a letter
/// that no drive has.
std::string rootWithoutADrive(const TemporaryFolder& folder);

}  // namespace testing_support
