#pragma once

#include <memory>
#include <string>

#include "support/TemporaryFolder.h"

namespace testing_support {

/// A fresh folder on a file system that has no unnamed files, which is the current directory
/// while the object lives: on POSIX, on a small NTFS volume mounted through ntfs-3g for the
/// purpose (as a dual-boot disk or a USB drive is); on Windows, any folder. Where none can be
/// had, folder() is null and whyNot() says why.
class FolderWithoutUnnamedFiles {
  public:
    FolderWithoutUnnamedFiles();
    ~FolderWithoutUnnamedFiles();
    FolderWithoutUnnamedFiles(const FolderWithoutUnnamedFiles&) = delete;
    FolderWithoutUnnamedFiles& operator=(const FolderWithoutUnnamedFiles&) = delete;

    const TemporaryFolder* folder() const { return folder_.get(); }
    const std::string& whyNot() const { return whyNot_; }

  private:
    std::unique_ptr<TemporaryFolder> volume_;  // what the volume needs, where it has any
    std::string mountPoint_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::string whyNot_;
};

}  // namespace testing_support
