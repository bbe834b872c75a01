// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads that fail part-way under the file layer, as on a failing disk or a share that went away,
// through the system calls' seam of each system.

#include <cstddef>
#include <memory>

namespace testing_support {

/// For as long as it lives, the file layer's reads of the system read `room` bytes more, and
/// then fail with `reason` (a code of the system's); a read that would go past them is cut short
/// there. The real reads are back once it goes.
class FailingReads {
  public:
    FailingReads(std::size_t room, int reason);
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

  private:
    struct Seam;
    std::unique_ptr<Seam> seam_;  // the reads' state, and the system's seam given back at the end
};

}  // namespace testing_support
