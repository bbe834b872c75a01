// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "os/posix/Syscalls.h"

namespace testing_support {

/// While it lives, entering the folder `path` fails with `error`, as entering a folder without
/// the right to, or on a volume that is not ready, fails; every other folder is entered as
/// usual.
class RefusedFolder {
  public:
    RefusedFolder(const std::string& path, int error);
    ~RefusedFolder();
    RefusedFolder(const RefusedFolder&) = delete;
    RefusedFolder& operator=(const RefusedFolder&) = delete;

  private:
    os::ScopedSyscalls restore_;
};

}  // namespace testing_support
