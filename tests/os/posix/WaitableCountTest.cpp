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
            mine.awaitUntil([turn](unsigned count) { return count >= turn; });
            if (turn % 500 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            theirs.raise(turn);
        }
    });
    for (unsigned turn = 1; turn <= turns; ++turn) {
        if (turn % 700 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        mine.raise(turn);
        theirs.awaitUntil([turn](unsigned count) { return count >= turn; });
        ASSERT_EQ(theirs.load(), turn);
    }
    other.join();
    EXPECT_EQ(mine.load(), turns);
}
