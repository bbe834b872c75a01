// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A path as the system's *at calls take it: a folder and a name in it. A path that one call
// takes is itself, against the current directory, and costs nothing; a longer one is its folder,
// opened a run of folders at a time (PathRuns.h), and its last name. A file is reached so
// whatever the length of its path, as the folder list shows folders of any depth.

#include <sys/stat.h>

#include <string>

#include "os/posix/UniqueDescriptor.h"

namespace os {

class PathAt {
  public:
    explicit PathAt(const std::string& path);

    /// 0 where the path's folder was reached, else the system's reason why not; the calls
    /// given Folder() and Name() then fail with EBADF.
    int Error() const { return error_; }

    /// AT_FDCWD, or the path's folder, opened.
    int Folder() const;
    const char* Name() const { return name_.c_str(); }

  private:
    UniqueDescriptor folder_;
    std::string name_;
    bool whole_ = true;  // the path is its own name, against the current directory
    int error_ = 0;
};

/// stat, or lstat where `followLinks` is false, of a path of any length: true, or false with
/// errno.
bool StatAt(const std::string& path, struct stat& found, bool followLinks);

/// unlink of a path of any length: true, or false with errno.
bool UnlinkAt(const std::string& path);

}  // namespace os
