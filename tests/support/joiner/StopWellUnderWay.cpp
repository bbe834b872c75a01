// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/joiner/StopWellUnderWay.h"

#include <cstdio>

namespace testing_support {

// Counts the bytes read and pauses once, before the next read after `bytes_` is reached or at an
// earlier end of input, until standard input closes.
void ReadsUnderWay::Before() {
    if (!stopped_ && read_ >= bytes_) {
        Stop();
    }
}

void ReadsUnderWay::After(std::int64_t read) {
    if (read > 0) {
        read_ += read;
    } else if (read == 0 && !stopped_) {
        Stop();
    }
}

void ReadsUnderWay::Stop() {
    stopped_ = true;
    std::puts("under way");
    // Unflushed, the line could stay in a pipe's buffer while this process waits.
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

}  // namespace testing_support
