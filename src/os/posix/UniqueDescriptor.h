// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Owners of what the layer opens for itself, closed on every path out of the code that opened
// them. Handles given to the program are the handle table's, closed by CloseHandle.

#include <dirent.h>
#include <unistd.h>

#include <memory>

#include "os/Owner.h"

namespace os {

struct DescriptorTraits {
    using Value = int;
    static constexpr int InvalidValue() { return -1; }
    static bool IsValid(int fd) { return fd >= 0; }
    static void Free(int fd) { ::close(fd); }
};

/// Owns a descriptor, -1 for none, and closes it when it goes.
using UniqueDescriptor = Owner<DescriptorTraits>;

struct CloseDirectory {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

/// Owns an open directory stream.
using UniqueDirectory = std::unique_ptr<DIR, CloseDirectory>;

}  // namespace os
