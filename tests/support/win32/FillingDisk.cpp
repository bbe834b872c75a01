#include "support/FillingDisk.h"

#include <algorithm>
#include <atomic>

#include "os/FileApi.h"
#include "os/win32/FileCalls.h"

namespace testing_support {

namespace {

// The seam takes plain functions: the disk's state is the one disk's there is at a time.
std::atomic<std::size_t> roomLeft;
std::atomic<DWORD> failure;
std::atomic<int> refused;

BOOL WINAPI WriteWhileThereIsRoom(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written,
                                  LPOVERLAPPED overlapped) {
    const std::size_t room = roomLeft;
    if (room == 0 && count > 0) {
        ++refused;
        *written = 0;
        ::SetLastError(failure);
        return FALSE;
    }
    const DWORD fits = static_cast<DWORD>(std::min<std::size_t>(count, room));
    const BOOL done = ::WriteFile(file, buffer, fits, written, overlapped);
    roomLeft -= *written;
    return done;
}

}  // namespace

struct FillingDisk::Seam {
    os::win32::ScopedFileCalls restore;
};

FillingDisk::FillingDisk(std::size_t room, int reason) : seam_(std::make_unique<Seam>()) {
    roomLeft = room;
    failure = static_cast<DWORD>(reason);
    refused = 0;
    os::win32::FileCallsInForce().writeFile = WriteWhileThereIsRoom;
}

FillingDisk::~FillingDisk() = default;

int FillingDisk::Refused() const {
    return refused;
}

void FillingDisk::MoveNothing() {
    os::win32::FileCallsInForce().writeFile = [](HANDLE, LPCVOID, DWORD, LPDWORD written,
                                                 LPOVERLAPPED) -> BOOL {
        *written = 0;
        return TRUE;
    };
}

}  // namespace testing_support
