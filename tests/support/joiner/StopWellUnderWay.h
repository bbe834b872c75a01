// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the joiner stops the join it runs, the program's own, which has no stop of its own: in
// the file layer's reads of the system, through the layer's seam of each system.

#include <cstdint>
#include <memory>

namespace testing_support {

/// The reads a join makes of the system, counted, and the one stop among them.
class ReadsUnderWay {
  public:
    explicit ReadsUnderWay(std::int64_t bytes) : bytes_(bytes) {}

    /// Before each read: stops there once `bytes` have been read.
    void Before();

    /// After each read, with what it returned: stops at the end of an input read whole before
    /// that.
    void After(std::int64_t read);

  private:
    // Says "under way" on standard output and waits until standard input ends.
    void Stop();

    std::int64_t bytes_;
    std::int64_t read_ = 0;
    bool stopped_ = false;
};

/// For as long as it lives, the join stops once, well under way: at its first read of the system
/// once `bytes` have been read, part of its input written and the rest to write; or, where the
/// input is shorter, at the end of it, all of it written and the output not yet complete. There it
/// says "under way" on standard output and waits until standard input ends, then goes on.
class StopWellUnderWay {
  public:
    explicit StopWellUnderWay(std::int64_t bytes);
    ~StopWellUnderWay();
    StopWellUnderWay(const StopWellUnderWay&) = delete;
    StopWellUnderWay& operator=(const StopWellUnderWay&) = delete;

  private:
    struct Seam;  // the reads counted, and the system's seam given back at the end
    std::unique_ptr<Seam> seam_;
};

}  // namespace testing_support
