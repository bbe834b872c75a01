// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Copying a file's bytes by sharing its blocks, where the file system can: btrfs and XFS, among
// others, let two files share the same blocks on the disk (a reflink), and copy a block only once
// one of the two files is written there. A copy that shares blocks takes no time per byte and no
// space on the disk.

#include <cstdint>

#include "os/FileApi.h"
#include "os/WindowsMacroCheck.h"

namespace os {

/// Gives `to`, from its position on, the bytes of `from` from its position on, as far as the
/// file system can share them: the whole blocks of `from` that come to lie on whole blocks of
/// `to`, both files on one volume. Moves both positions past what it shared and returns how many
/// bytes that was; what it did not share is the caller's to copy, with ReadFile and WriteFile.
/// It reports no failure: a clone that fails part-way leaves `to` as it was, and whatever went
/// wrong is met again, and reported, by the copy. What `to` wrote behind is written first; a
/// failure of that stays for its next WriteFile or CloseHandle to report. Where the file system
/// refuses to share, `to` never asks it again.
std::int64_t ShareBlocks(File from, File to);

}  // namespace os
