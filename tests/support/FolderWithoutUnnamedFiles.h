// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace testing_support {

/// The file systems beside the local one that users keep their files on, none of which has
/// unnamed files, each mounted for the purpose as a desktop mounts it: on Linux an NTFS volume
/// (a dual-boot disk, a USB drive) through ntfs-3g, a FAT32 stick through fusefat, an exFAT card
/// through exfat-fuse, a Samba share opened through gvfs as GNOME opens it, and a folder on an
/// SSH server through sshfs; on Windows, which has no unnamed files anywhere, a plain folder.
enum class FileSystem { Ntfs, Fat32, Exfat, SambaThroughGvfs, Sshfs, PlainFolder };

/// This system's, for a case to hold on each; the first is the one a single case takes.
std::vector<FileSystem> fileSystemsWithoutUnnamedFiles();

const char* nameOf(FileSystem kind);
inline void PrintTo(FileSystem kind, std::ostream* out) {
    *out << nameOf(kind);
}

/// A fresh folder on a file system of the kind `kind`, which is the current directory while the
/// object lives; the file system and whatever serves it are taken down afterwards. Where one
/// cannot be had for want of root or of /dev/fuse, folder() is null and whyNot() says why; any
/// other failure to make one is thrown.
class FolderWithoutUnnamedFiles {
  public:
    explicit FolderWithoutUnnamedFiles(FileSystem kind = fileSystemsWithoutUnnamedFiles().front());
    ~FolderWithoutUnnamedFiles();
    FolderWithoutUnnamedFiles(const FolderWithoutUnnamedFiles&) = delete;
    FolderWithoutUnnamedFiles& operator=(const FolderWithoutUnnamedFiles&) = delete;

    const TemporaryFolder* folder() const { return folder_.get(); }
    const std::string& whyNot() const { return whyNot_; }

  private:
    std::unique_ptr<TemporaryFolder> work_;  // what the file system needs, where it has any
    bool mounted_ = false;
    std::unique_ptr<TemporaryFolder> folder_;
    std::string whyNot_;
};

}  // namespace testing_support
