// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/WaitableCount.h"

namespace os {

// Stores the count before looking at sleeping_, while the waiter announces itself before looking
// at the count; with seq_cst throughout, at least one side sees the other.
void WaitableCount::Raise(unsigned value) {
    value_.store(value, std::memory_order_seq_cst);
    if (sleeping_.load(std::memory_order_seq_cst)) {
        Wake();
    }
}

void WaitableCount::Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace os
