// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>

namespace testing_support {

/// While it lives, the thread that made it can start no other thread: the system refuses, as it
/// refuses a user who has reached the limit of processes, even where the tests run as root. Its
/// files are still reached with the rights they were before. Linux does it with a limit that
/// spares root and credentials of each thread's own (support/linux).
class NoNewThreads {
  public:
    NoNewThreads();
    ~NoNewThreads();
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

    /// True when a thread started now is refused.
    static bool refused();

  private:
    rlimit limit_{};
    bool wasRoot_;
};

}  // namespace testing_support
