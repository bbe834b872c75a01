// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A volume of a file system of the test's choice on a loop device of its own (a sparse image),
// made and mounted by file-systems.sh and taken down with the object.

#include <memory>
#include <string>

#include "support/TemporaryFolder.h"

namespace testing_support {

class LoopVolume {
  public:
    /// Makes and mounts a volume of the script's `kind` ("xfs", "ext4", "btrfs"). Where that
    /// cannot be, for want of root or of a loop device, folder() is empty and whyNot() says why;
    /// any other failure is thrown.
    explicit LoopVolume(const std::string& kind);
    /// Unmounts it and lets its loop device go.
    ~LoopVolume();
    LoopVolume(const LoopVolume&) = delete;
    LoopVolume& operator=(const LoopVolume&) = delete;

    /// The volume's root folder, which is not made current.
    const std::string& folder() const { return folder_; }
    const std::string& whyNot() const { return whyNot_; }

    /// Runs file-systems.sh's `action` on the volume; throws with its reason where it fails.
    void run(const std::string& action) const;

  private:
    std::unique_ptr<TemporaryFolder> work_;
    std::string folder_;
    std::string whyNot_;
};

}  // namespace testing_support
