// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/BytesHeldBack.h"

#include "os/FileApi.h"

namespace testing_support {

std::size_t bytesHeldBackAtMost() {
    return os::FileBlockSize;
}

}  // namespace testing_support
