// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The owner of a handle of this layer's: closed with CloseHandle on every path out of the code
// that holds it, so that what was written behind is written and the file is let go of. Its
// Close() is CloseHandle's: false, with GetLastError(), when what was written behind could not
// be written or the close failed.

#include "os/FileApi.h"
#include "os/Owner.h"
#include "os/WindowsMacroCheck.h"

namespace os {

struct FileTraits {
    using Value = File;
    static constexpr File InvalidValue() { return NoFile; }
    static bool Free(File file) { return CloseHandle(file); }
};

using FileHandle = Owner<FileTraits>;

}  // namespace os
