// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/BlockSharing.h"

// Windows shares blocks only on ReFS (FSCTL_DUPLICATE_EXTENTS_TO_FILE), where it has not been
// tried: every file is copied.

namespace os {

std::int64_t ShareBlocks(File /*from*/, File /*to*/) {
    return 0;
}

}  // namespace os
