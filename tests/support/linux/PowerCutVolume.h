// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A disk whose power a test can cut: a volume of a journaling file system on a loop device of
// its own. The cut is the file system's own shutdown, as that file system's test suite makes one:
// what its journal holds reaches the disk, data that nobody synced does not, and nothing more is
// written. The volume is then mounted again, as after a restart.

#include <ostream>
#include <string>

#include "support/linux/LoopVolume.h"

namespace testing_support {

enum class JournalingFileSystem { Xfs, Ext4 };

const char* nameOf(JournalingFileSystem kind);
inline void PrintTo(JournalingFileSystem kind, std::ostream* out) {
    *out << nameOf(kind);
}

class PowerCutVolume {
  public:
    /// Makes and mounts the volume. Where that cannot be, for want of root or of a loop device,
    /// folder() is empty and whyNot() says why; any other failure is thrown.
    explicit PowerCutVolume(JournalingFileSystem kind);
    PowerCutVolume(const PowerCutVolume&) = delete;
    PowerCutVolume& operator=(const PowerCutVolume&) = delete;

    /// The volume's root folder, which is not made current.
    const std::string& folder() const { return volume_.folder(); }
    const std::string& whyNot() const { return volume_.whyNot(); }

    /// Cuts the power now. From then on every call on the volume fails.
    void cut() const;

    /// Mounts the volume again, as the restart after the cut does. Nothing may be open on it,
    /// nor be the current directory, meanwhile.
    void restart() const;

  private:
    LoopVolume volume_;
};

}  // namespace testing_support
