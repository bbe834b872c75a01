#include "os/linux/WaitableCount.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace os {

static_assert(sizeof(std::atomic<unsigned>) == sizeof(unsigned) &&
                  std::atomic<unsigned>::is_always_lock_free,
              "the kernel waits on the count's own word");

void WaitableCount::Raise(unsigned value) {
    value_.store(value, std::memory_order_seq_cst);
    if (sleeping_.load(std::memory_order_seq_cst)) {
        ::syscall(SYS_futex, &value_, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
    }
}

void WaitableCount::Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

void WaitableCount::Sleep(unsigned seen) const {
    // Returns at once where the count has moved on since `seen`; a wake-up that was not meant
    // for this wait only makes the caller look again.
    ::syscall(SYS_futex, &value_, FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
}

}  // namespace os
