// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

/// How a replacement file's temporary file comes about. On Linux it is an unnamed file where the
/// file system has them, and a named one where the file system refuses them, in any of the ways
/// file systems refuse them. Windows has no unnamed files: it is always a named one there.
enum class TemporaryKind {
    Unnamed,
    RefusedAsUnsupported,
    RefusedAsFolder,
    RefusedAsInvalid,
    Named
};

/// Every kind this system has, for the replacement file's cases to hold in each.
std::vector<TemporaryKind> temporaryKinds();

const char* nameOf(TemporaryKind kind);
void PrintTo(TemporaryKind kind, std::ostream* out);

/// While it lives, the replacement files this process creates have temporary files of `kind`,
/// one of temporaryKinds().
class TemporaryFilesOfKind {
  public:
    explicit TemporaryFilesOfKind(TemporaryKind kind);
    ~TemporaryFilesOfKind();
    TemporaryFilesOfKind(const TemporaryFilesOfKind&) = delete;
    TemporaryFilesOfKind& operator=(const TemporaryFilesOfKind&) = delete;

  private:
    struct Refusal;
    std::unique_ptr<Refusal> refusal_;
};

/// The unnamed file that this process has open in `folder`, as a name another open can use (its
/// entry in /proc); empty when there is none, as always on Windows.
std::string unnamedFileOpenIn(const std::string& folder);

}  // namespace testing_support
