// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shell's open, called through this so that tests can see what the program hands the shell
// without anything being opened. Production code never changes it.

#include <string>

namespace os::win32 {

/// Hands `file` to the shell as ShellExecuteW does, with ShellExecuteW's arguments and result.
using ShellOpener = int (*)(void* ownerWindow, const std::wstring& operation,
                            const std::wstring& file, const std::wstring& parameters,
                            const std::wstring& directory, int showCommand);

/// The opener in force: the shell's own unless a test put another in its place.
ShellOpener& ShellOpenerInForce();

}  // namespace os::win32
