// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names as the program writes them (UTF-8, relative or absolute) and as the wide file functions
// take them.

#include <string>
#include <string_view>

namespace os::win32 {

/// The full path of `name` against the current directory, as GetFullPathNameW expands it; empty
/// when it cannot be expanded.
std::wstring FullPathOf(const std::wstring& name);

/// `name` as the wide file functions take it: its full path, with the long-path prefix when it
/// is longer than the classic limit, so that no path is cut at 260 characters. Empty when the
/// name is empty or cannot be expanded.
std::wstring SystemPath(const std::string& name);

/// The full path `full`, as GetFullPathNameW gives it or with the long-path prefix already, as
/// the wide file functions take it: SystemPath for a path expanded already.
std::wstring SystemPathOfFull(std::wstring full);

/// True when the full path `path` leads to a device (NUL, CON, COM1, a pipe, a volume) rather
/// than to a file or a folder: the system expands a reserved name in any folder to a device.
bool IsDevicePath(std::wstring_view path);

/// A path the system reports, as the program shows it: without the long-path prefix.
std::string ProgramPath(std::wstring_view path);

/// The same path still in UTF-16: a full path as GetFullPathNameW gives it.
std::wstring PlainPath(std::wstring_view path);

}  // namespace os::win32
