// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/joiner/StopWellUnderWay.h"

#include "os/win32/FileCalls.h"

namespace testing_support {

struct StopWellUnderWay::Seam {
    explicit Seam(std::int64_t bytes) : reads(bytes) {}

    ReadsUnderWay reads;
    os::win32::ScopedFileCalls restore;  // the real calls are back before the count goes
};

StopWellUnderWay::StopWellUnderWay(std::int64_t bytes) : seam_(std::make_unique<Seam>(bytes)) {
    os::win32::FileCallsInForce().readFile = [reads = &seam_->reads](HANDLE file, LPVOID buffer,
                                                                     DWORD count, LPDWORD read,
                                                                     LPOVERLAPPED overlapped) {
        reads->Before();
        const BOOL done = ::ReadFile(file, buffer, count, read, overlapped);
        const DWORD reason = ::GetLastError();  // the stop writes and reads between
        reads->After(done ? static_cast<std::int64_t>(*read) : -1);
        ::SetLastError(reason);
        return done;
    };
}

StopWellUnderWay::~StopWellUnderWay() = default;

}  // namespace testing_support
