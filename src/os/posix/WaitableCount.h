// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A count that one thread raises and another waits on, as the write-behind ring's two sides do.
// The waiter spins a little before it sleeps: the other side usually answers within microseconds,
// while falling asleep and being woken costs far more, on a virtual machine above all. It then
// sleeps in the kernel until woken, and never yields its CPU in between: on a machine whose every
// CPU is busy, a thread that yields waits a whole time slice of someone else's for each block.
// The raiser makes a system call only while the waiter sleeps.
//
// How a thread sleeps on the count's word and is woken there is each system's own (Linux's
// futex, linux/WaitableCount.cpp); the rest is the same on any.

#include <atomic>

namespace os {

class WaitableCount {
  public:
    unsigned Load() const { return value_.load(std::memory_order_acquire); }

    /// Sets the count to `value` and wakes the thread waiting on it.
    void Raise(unsigned value);

    /// Returns once `ready(count)` holds.
    template <typename Ready>
    void AwaitUntil(Ready ready) const {
        for (int spin = 0; spin < SpinsBeforeSleeping; ++spin) {
            if (ready(Load())) {
                return;
            }
            Relax();
        }
        while (!ready(Load())) {
            SleepUnless(ready);
        }
    }

  private:
    static constexpr int SpinsBeforeSleeping = 2000;

    static void Relax();
    /// The system's: sleeps until woken, returning at once where the count has moved on since
    /// `seen`; a wake-up that was not meant for this wait only makes the caller look again.
    void Sleep(unsigned seen) const;
    /// The system's: wakes the thread asleep on the count, if one is.
    void Wake();

    template <typename Ready>
    void SleepUnless(Ready ready) const {
        // Announced before the last look, so that a raise after it is sure to wake the sleeper.
        sleeping_.store(true, std::memory_order_seq_cst);
        const unsigned seen = value_.load(std::memory_order_seq_cst);
        if (!ready(seen)) {
            Sleep(seen);
        }
        sleeping_.store(false, std::memory_order_relaxed);
    }

    std::atomic<unsigned> value_ = 0;
    mutable std::atomic<bool> sleeping_ = false;
};

}  // namespace os
