// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace toolkit {

/// `c` with an ASCII capital letter made small; every other byte, those of UTF-8 sequences
/// included, stays as it is, so that folding never depends on the locale.
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/// True when `text` is printable ASCII alone: it shows as itself, and folds as ASCII does.
inline bool IsPrintableAscii(std::string_view text) {
    // Without a branch for each byte, so that the compiler reads many bytes at once.
    bool printable = true;
    for (const char c : text) {
        printable &= c >= 0x20 && c < 0x7F;
    }
    return printable;
}

}  // namespace toolkit
