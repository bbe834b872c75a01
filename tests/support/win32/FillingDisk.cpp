// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FillingDisk.h"

#include <algorithm>
#include <atomic>

#include "os/FileApi.h"
#include "os/win32/FileCalls.h"

namespace testing_support {

// The disk's state, which the layer's writes change through the seam.
struct FillingDisk::Seam {
    std::atomic<std::size_t> roomLeft;
    DWORD failure;
    // Counts the writes turned away for want of room; one that was merely cut short is not among
    // them.
    std::atomic<int> refused = 0;
    os::win32::ScopedFileCalls restore;  // the real calls are back before the state goes
};

FillingDisk::FillingDisk(std::size_t room, int reason) : seam_(std::make_unique<Seam>()) {
    seam_->roomLeft = room;
    seam_->failure = static_cast<DWORD>(reason);
    os::win32::FileCallsInForce().writeFile = [disk = seam_.get()](HANDLE file, LPCVOID buffer,
                                                                   DWORD count, LPDWORD written,
                                                                   LPOVERLAPPED overlapped) {
        // Read once, so that the test for a full disk and the cut below work from the same number.
        const std::size_t room = disk->roomLeft;
        if (room == 0 && count > 0) {
            ++disk->refused;
            *written = 0;
            ::SetLastError(disk->failure);
            return FALSE;
        }
        // With 4 bytes of room, a write of 10 stores 4 and still reports success; the caller
        // learns of the cut from the written count, and its next write is refused.
        const DWORD fits = static_cast<DWORD>(std::min<std::size_t>(count, room));
        const BOOL done = ::WriteFile(file, buffer, fits, written, overlapped);
        disk->roomLeft -= *written;
        return done;
    };
}

FillingDisk::~FillingDisk() = default;

int FillingDisk::Refused() const {
    return seam_->refused;
}

// Takes the place of the constructor's hook, so from here on neither the room nor the count of
// refusals changes, and writes succeed without moving a byte.
void FillingDisk::MoveNothing() {
    os::win32::FileCallsInForce().writeFile = [](HANDLE, LPCVOID, DWORD, LPDWORD written,
                                                 LPOVERLAPPED) -> BOOL {
        *written = 0;
        return TRUE;
    };
}

}  // namespace testing_support
