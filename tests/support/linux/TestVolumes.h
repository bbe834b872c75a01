// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Volumes that come and go, on real folders of the test.

#include <string>
#include <vector>

#include "os/linux/LinuxSyscalls.h"

namespace testing_support {

/// While it lives, the system's mount table is the real one plus mounts of the test's own on
/// folders of the test: such a folder is a volume for the browser, and it can be unmounted.
/// Labels come from links the object makes.
class TestVolumes {
  public:
    /// Keeps its files, hidden, in `folder`.
    explicit TestVolumes(const std::string& folder);

    /// Mounts a volume on the existing folder `mountPoint`, from a device named `device`
    /// (a network volume names its source instead), labelled `label` when not empty.
    void mount(const std::string& mountPoint, const std::string& label = "",
               const std::string& fileSystem = "ext4", const std::string& device = "");

    /// Takes the volume on `mountPoint` away; its folder stays, as an empty mount point does.
    void unmount(const std::string& mountPoint);

  private:
    struct Line {
        std::string mountPoint;
        std::string text;
    };

    void write() const;

    os::ScopedLinuxSyscalls restore_;
    std::string table_;
    std::string labels_;
    std::string real_;
    std::vector<Line> lines_;
    int devices_ = 0;
};

}  // namespace testing_support
