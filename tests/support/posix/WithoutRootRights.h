// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

/// While it lives, the file system treats this thread as an ordinary user ("nobody"), even
/// when the tests run as root, so that permissions are enforced. Folders it must reach need to
/// be open to others. Linux does it with file-system user ids, its own (support/linux).
class WithoutRootRights {
  public:
    WithoutRootRights();
    ~WithoutRootRights();
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;

    /// False when the rights could not be given up.
    static bool works();

    /// Why the ordinary user cannot reach into `folder`, which a case opens to others: a folder
    /// above it is closed to them, as the system's root or a private TMPDIR may be. Empty when
    /// the user can.
    static std::string whyNotIn(const std::string& folder);

  private:
    bool wasRoot_;
};

}  // namespace testing_support
