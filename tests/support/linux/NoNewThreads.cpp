// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/posix/NoNewThreads.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace testing_support {

namespace {

constexpr long nobody = 65534;

}  // namespace

// The limit of processes spares root, so this thread becomes an ordinary user for it: the
// system calls themselves, since the C library's would change every thread of the process. The
// saved user id stays root's, to come back to, and the file-system one too, so that files are
// reached as before.
NoNewThreads::NoNewThreads() : wasRoot_(::geteuid() == 0) {
    ::getrlimit(RLIMIT_NPROC, &limit_);
    if (wasRoot_) {
        ::syscall(SYS_setresuid, nobody, nobody, 0L);
        ::syscall(SYS_setfsuid, 0L);
    }
    rlimit none = limit_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_NPROC, &none);
}

NoNewThreads::~NoNewThreads() {
    ::setrlimit(RLIMIT_NPROC, &limit_);
    if (wasRoot_) {
        ::syscall(SYS_setresuid, 0L, 0L, 0L);
    }
}

bool NoNewThreads::refused() {
    try {
        std::thread([] {}).join();
        return false;
    } catch (const std::system_error&) {
        return true;
    }
}

}  // namespace testing_support
