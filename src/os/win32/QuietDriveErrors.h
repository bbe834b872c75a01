// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace os::win32 {

/// While it lives, a drive without its medium or a drive that is not ready makes the calls of
/// this thread fail at once with ERROR_NOT_READY instead of asking the user to insert a disk.
class QuietDriveErrors {
  public:
    QuietDriveErrors();
    ~QuietDriveErrors();
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

  private:
    unsigned long previous_ = 0;
};

}  // namespace os::win32
