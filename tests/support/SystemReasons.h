// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace testing_support {

/// Failures that every system reports, each by its own code and in its own words.
enum class SystemFailure {
    FileNotFound,    // no file of that name
    FolderNotFound,  // a folder on the way to the file is missing, or the name is empty
    FileExists,      // a file created as new where one is already
    NameTaken,       // a file renamed, without replacing, onto a name another file has
    IsAFolder,       // a folder where a file is opened or created
    NotAFolder,      // a file where a folder is entered
    IsADevice,       // a device where a file is replaced
    InUse,           // a file that is held without sharing, opened again
    InvalidHandle,   // NoFile read, written or closed
    NotForWriting,   // a write through a handle opened for reading only
    NotReady,        // a drive that is gone or has no medium
    DiskFull,        // a write that finds no room left on the disk
    NetworkGone,     // a read or write of a network drive that went away in mid-copy
};

/// The system's code for `failure`, as the layer's GetLastError() reports it.
int codeFor(SystemFailure failure);

/// The system's reason for `failure` as the error box shows it, closing the sentence it ends:
/// on Linux, GNU's words.
std::string reasonFor(SystemFailure failure);

}  // namespace testing_support
