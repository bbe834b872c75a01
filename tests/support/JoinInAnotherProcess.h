// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

namespace testing_support {

/// A join that another process runs through the file layer (quillect_test_joiner, beside the test
/// programs): `input` written into a replacement of `target`, whose temporary file begins with
/// `temporaryPrefix`. Once started it stands well under way, its temporary file written and held,
/// until it is told to finish or is ended. It is ended with the object if it still runs.
class JoinInAnotherProcess {
  public:
    JoinInAnotherProcess(const std::string& input, const std::string& target,
                         const std::string& temporaryPrefix);
    ~JoinInAnotherProcess();
    JoinInAnotherProcess(const JoinInAnotherProcess&) = delete;
    JoinInAnotherProcess& operator=(const JoinInAnotherProcess&) = delete;

    /// True once it has said it is well under way.
    bool underWay() const { return underWay_; }

    /// Ends it as the system ends a process that is killed (SIGKILL, TerminateProcess): no code of
    /// its own runs. True when it ended so.
    bool kill();

    /// Lets it complete its join; true when it did.
    bool finish();

  private:
    struct Process;
    std::unique_ptr<Process> process_;
    bool underWay_ = false;
};

}  // namespace testing_support
