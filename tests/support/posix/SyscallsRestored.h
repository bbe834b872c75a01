// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace testing_support {

/// While it lives, a case may change any of the os layer's tables of system calls, the POSIX
/// calls and the system's own beside them: every table is as it was once it goes. Linux's own
/// stand in its own table (support/linux).
class SyscallsRestored {
  public:
    SyscallsRestored();
    ~SyscallsRestored();
    SyscallsRestored(const SyscallsRestored&) = delete;
    SyscallsRestored& operator=(const SyscallsRestored&) = delete;

  private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace testing_support
