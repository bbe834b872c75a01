// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's strings are UTF-8; the system's wide functions take UTF-16. File names may hold
// unpaired surrogates, which the system allows and UTF-8 cannot carry: they travel as the three
// bytes a lone surrogate would take, so that every name the system gives back reaches it again
// unchanged.

#include <string>
#include <string_view>

namespace os::win32 {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace os::win32
