// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A disk that fills up under the file layer, through the system calls' seam of each system.

#include <cstddef>
#include <memory>

namespace testing_support {

/// For as long as it lives, the disk the file layer writes to has room for `room` more bytes:
/// once they are written, a write that finds it full fails with `reason` (a code of the
/// system's), and one that would fill it is cut short. The real disk is back once it goes.
class FillingDisk {
  public:
    FillingDisk(std::size_t room, int reason);
    ~FillingDisk();
    FillingDisk(const FillingDisk&) = delete;
    FillingDisk& operator=(const FillingDisk&) = delete;

    /// How many writes it has refused.
    int Refused() const;

    /// From now on every write succeeds without moving a byte, as a broken driver may answer.
    void MoveNothing();

  private:
    struct Seam;
    std::unique_ptr<Seam> seam_;  // the disk's state, and the system's seam given back at the end
};

}  // namespace testing_support
