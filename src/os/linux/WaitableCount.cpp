// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/WaitableCount.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace os {

// Lets threads sleep in the kernel on the count itself, through Linux's futex call.
static_assert(sizeof(std::atomic<unsigned>) == sizeof(unsigned) &&
                  std::atomic<unsigned>::is_always_lock_free,
              "the kernel waits on the count's own word");

// Returns at once when the count no longer equals `seen`, so a change just before sleeping is not
// missed.
void WaitableCount::Sleep(unsigned seen) const {
    ::syscall(SYS_futex, &value_, FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
}

// Wakes one sleeper at most.
void WaitableCount::Wake() {
    ::syscall(SYS_futex, &value_, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

}  // namespace os
