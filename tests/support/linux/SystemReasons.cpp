// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SystemReasons.h"

#include <cerrno>

namespace testing_support {

namespace {

struct Reason {
    int code;
    const char* text;
};

// One code may stand for several failures: a missing file and a missing folder are both ENOENT,
// and a handle that cannot write is a bad descriptor for writing.
Reason reasonOf(SystemFailure failure) {
    switch (failure) {
        case SystemFailure::FileNotFound:
        case SystemFailure::FolderNotFound:
            return {ENOENT, "No such file or directory."};
        case SystemFailure::FileExists:
        case SystemFailure::NameTaken:
            return {EEXIST, "File exists."};
        case SystemFailure::IsAFolder:
            return {EISDIR, "Is a directory."};
        case SystemFailure::NotAFolder:
            return {ENOTDIR, "Not a directory."};
        case SystemFailure::IsADevice:
            return {ENOTSUP, "Operation not supported."};
        case SystemFailure::InUse:
            return {EBUSY, "Device or resource busy."};
        case SystemFailure::InvalidHandle:
        case SystemFailure::NotForWriting:
            return {EBADF, "Bad file descriptor."};
        case SystemFailure::NotReady:
            return {ENODEV, "No such device."};
        case SystemFailure::DiskFull:
            return {ENOSPC, "No space left on device."};
        case SystemFailure::NetworkGone:
            return {EIO, "Input/output error."};
    }
    return {0, ""};
}

}  // namespace

int codeFor(SystemFailure failure) {
    return reasonOf(failure).code;
}

std::string reasonFor(SystemFailure failure) {
    return reasonOf(failure).text;
}

}  // namespace testing_support
