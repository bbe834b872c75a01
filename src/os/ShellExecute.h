// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Opening a document with the application the desktop associates with its type.

#include "os/WindowsMacroCheck.h"

namespace os {

inline constexpr int SW_SHOW = 5;

/// Hands `file` to the desktop's default action for its type, without waiting and without a
/// command shell; a relative name is resolved against the current directory at the moment of
/// the call, and no name can be read as an option or a web address. Returns a value above 32
/// when the desktop took the request; 3, the desktop asked nothing, when a relative name cannot
/// be resolved (GetLastError() says why).
int ShellExecuteA(void* ownerWindow, const char* operation, const char* file,
                  const char* parameters, const char* directory, int showCommand);

}  // namespace os
