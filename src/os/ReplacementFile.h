// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing a file so that nothing is lost: the new content goes into a temporary file in the
// target's folder, which replaces the target only once it is complete. Until Commit succeeds,
// the target stays exactly as it was, and the temporary file is removed with the object.
// Where the system can, the temporary file has no name at all until Commit, so that a process
// killed in mid-write leaves nothing behind. Elsewhere it is named as TemporaryNames.h says and
// held until Commit has renamed it; the temporary files that ended writers left in the folder are
// removed when the next replacement file is created there (AbandonedTemporaryFiles.h).

#include <string>

#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/ReplacementSteps.h"
#include "os/WindowsMacroCheck.h"

namespace os {

class ReplacementFile {
  public:
    /// A temporary file that needs a name is given one that begins with `temporaryPrefix`,
    /// hidden as the system hides files, so that whoever finds one can tell what left it.
    explicit ReplacementFile(std::string temporaryPrefix);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    /// Creates the temporary file beside `targetPath` (beside the file a link there leads to),
    /// opened for reading and writing without sharing, with the permission bits of the file it
    /// will replace, or those the umask gives a new file, after removing the temporary files of
    /// ended writers from that folder. Refuses a target that exists and is not a regular file
    /// the user may write. False with GetLastError() on failure.
    bool Create(const std::string& targetPath);

    /// The temporary file's handle while it is open.
    File Handle() const { return handle_.Get(); }

    /// Closes the temporary file; false when data written behind could not be written.
    bool Close();

    /// Gives the closed temporary file the target's name, replacing what is there. Where a file
    /// has that name, the new file's bytes are put on the device before that file is let go of,
    /// and the name after it, so that a power cut leaves one of the two whole; a new name is not
    /// synced. A sync the file system does not support stops nothing; one that fails before the
    /// name moves leaves the target as it was. False with GetLastError() on failure, which after
    /// the name has moved means the name may not survive a power cut.
    bool Commit();

  private:
    replacement::OwnedState state_;
    FileHandle handle_;
    bool committed_ = false;
};

}  // namespace os
