// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace testing_support {

/// The most bytes a handle of the file layer holds back before a write waits for the system: the
/// ring its own thread writes from on POSIX, its one block on Windows.
std::size_t bytesHeldBackAtMost();

}  // namespace testing_support
