// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

/// `c` with an ASCII capital letter made small; every other byte, those of UTF-8 sequences
/// included, stays as it is, so that folding never depends on the locale.
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace toolkit
