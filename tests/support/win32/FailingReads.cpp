// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FailingReads.h"

#include <algorithm>

#include "os/FileApi.h"
#include "os/win32/FileCalls.h"

namespace testing_support {

// Reads are counted against one allowance shared by every file: the constructor puts a hook in
// place of readFile, the hook lowers roomLeft, and once it is zero reads fail with the given code.
struct FailingReads::Seam {
    std::size_t roomLeft;
    DWORD failure;
    os::win32::ScopedFileCalls restore;  // the real calls are back before the state goes
};

FailingReads::FailingReads(std::size_t room, int reason) : seam_(std::make_unique<Seam>()) {
    seam_->roomLeft = room;
    seam_->failure = static_cast<DWORD>(reason);
    os::win32::FileCallsInForce().readFile = [reads = seam_.get()](HANDLE file, LPVOID buffer,
                                                                   DWORD count, LPDWORD read,
                                                                   LPOVERLAPPED overlapped) {
        if (reads->roomLeft == 0 && count > 0) {
            *read = 0;
            ::SetLastError(reads->failure);
            return FALSE;
        }
        // With 10 bytes of room, a read of 16 gets 10 and succeeds; the next one fails.
        const DWORD fits = static_cast<DWORD>(std::min<std::size_t>(count, reads->roomLeft));
        const BOOL done = ::ReadFile(file, buffer, fits, read, overlapped);
        // Charges the bytes really read, so a short read at a file's end costs no more than it
        // returned.
        reads->roomLeft -= *read;
        return done;
    };
}

FailingReads::~FailingReads() = default;

}  // namespace testing_support
