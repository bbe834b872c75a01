// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace toolkit {

/// `c` with an ASCII capital letter made small; every other byte, those of UTF-8 sequences
/// included, stays as it is, so that folding never depends on the locale.
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/// True when `text` is printable ASCII alone: it shows as itself, and folds as ASCII does.
inline bool IsPrintableAscii(std::string_view text) {
    // Eight bytes at a time, as a folder's long names are looked at several times: in each byte
    // the top bit, a borrow from 0x20 where it is below that, a carry into the top bit for 0x7F;
    // none of them crosses into the next byte.
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t tops = 0x8080808080808080;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + at, 8);
        const std::uint64_t below = ~((w | tops) - 0x20 * ones) & tops;
        const std::uint64_t deletes = ((w & ~tops) + ones) & tops;
        if (((w & tops) | below | deletes) != 0) {
            return false;
        }
    }
    for (; at < text.size(); ++at) {
        if (text[at] < 0x20 || text[at] >= 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace toolkit
