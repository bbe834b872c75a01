// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <memory>

#include "support/FillingDisk.h"
#include "support/app/JoinCases.h"
#include "support/posix/NoNewThreads.h"
#include "support/posix/SyscallsRestored.h"

// Failures the system gives only when a test makes its calls fail, or only on POSIX. The cases
// that expect the system's own words, GNU's, or make Linux's own calls fail stand with the
// Linux cases.
class PosixJoinFailure : public JoinFailure {
  public:
    // A disk that a case fills, given back at the end of the case.
    static inline std::unique_ptr<testing_support::FillingDisk> disk;
    // Threads the file layer cannot start, until the end of the case.
    static inline std::unique_ptr<testing_support::NoNewThreads> noThreads;

  protected:
    // What a case makes fail, of the system's own calls too, holds for that case alone.
    testing_support::SyscallsRestored calls;

    void SetUp() override {
        ASSERT_EQ(::symlink("out.mpg", "link.mpg"), 0);
        JoinFailure::SetUp();
    }
    void TearDown() override {
        noThreads.reset();
        disk.reset();
        JoinFailure::TearDown();
    }
};
