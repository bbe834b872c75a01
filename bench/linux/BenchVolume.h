// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

/// A volume of its own for the benchmark to join on while it lives: an XFS, btrfs or ext4 file
/// system, as mkfs makes it, on a loop device over a sparse image in /var/tmp (not /tmp, which
/// may be in memory), or a tmpfs; mounted in a folder of its own, taken down with the object.
/// Needs root; quits the benchmark where it cannot be made.
class BenchVolume {
  public:
    /// `kind` is "xfs", "btrfs", "ext4" or "tmpfs"; `size` the volume's in bytes.
    BenchVolume(const std::string& kind, std::uintmax_t size);
    ~BenchVolume();
    BenchVolume(const BenchVolume&) = delete;
    BenchVolume& operator=(const BenchVolume&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path work_;
    std::filesystem::path folder_;
    std::string device_;  // the loop device, empty for a tmpfs
};
