#pragma once

// Writing a file so that nothing is lost: the new content goes into a hidden temporary file in
// the target's folder, which replaces the target only once it is complete. Until Commit
// succeeds, the target stays exactly as it was, and the temporary file is removed with the
// object.

#include <string>

#include "os/FileApi.h"

namespace os {

class ReplacementFile {
  public:
    ReplacementFile() = default;
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    /// Creates the temporary file beside `targetPath` (beside the file a link there leads to),
    /// opened for reading and writing without sharing, with the permission bits of the file it
    /// will replace, or those the umask gives a new file. Refuses a target that exists and is
    /// not a regular file the user may write. False with GetLastError() on failure.
    bool Create(const std::string& targetPath);

    /// The temporary file's handle while it is open.
    HANDLE Handle() const { return handle_; }

    /// Closes the temporary file; false when data written behind could not be written.
    bool Close();

    /// Moves the closed temporary file over the target.
    bool Commit();

  private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    std::string temporaryPath_;
    std::string targetPath_;
    bool committed_ = false;
};

}  // namespace os
