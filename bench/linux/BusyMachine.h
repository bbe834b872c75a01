// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <vector>

/// Keeps every CPU of the machine busy while it lives, as other work on a user's machine does:
/// one shell loop per CPU the benchmark may run on, at its own priority.
class BusyMachine {
  public:
    BusyMachine();
    ~BusyMachine();
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

    int threads() const { return static_cast<int>(loops_.size()); }

  private:
    std::vector<pid_t> loops_;
};
