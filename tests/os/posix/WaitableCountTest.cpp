// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/WaitableCount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using os::WaitableCount;

// Two threads taking turns, as the two sides of the write-behind ring do: each raises its own
// count and waits for the other's. Now and then a side dawdles, so that the other has stopped
// spinning and sleeps when it is raised: a wake-up lost there would hang the test.
TEST(WaitableCount, TwoThreadsTakingTurnsNeverMissAWakeUp) {
    constexpr unsigned turns = 20000;
    WaitableCount mine, theirs;
    std::thread other([&] {
        for (unsigned turn = 1; turn <= turns; ++turn) {
            mine.AwaitUntil([turn](unsigned count) { return count >= turn; });
            if (turn % 500 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            theirs.Raise(turn);
        }
    });
    for (unsigned turn = 1; turn <= turns; ++turn) {
        if (turn % 700 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        mine.Raise(turn);
        theirs.AwaitUntil([turn](unsigned count) { return count >= turn; });
        ASSERT_EQ(theirs.Load(), turn);
    }
    other.join();
    EXPECT_EQ(mine.Load(), turns);
}
