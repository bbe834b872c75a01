// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace toolkit {

/// True when the whole of `name` fits one of the patterns of `mask`, separated by ";". In a
/// pattern "*" stands for any run of characters, none included, and "?" for exactly one
/// character; other characters match themselves, ASCII letters in either case. A character is
/// a UTF-8 sequence, or a single byte where the name is not valid UTF-8. The time taken grows
/// with the product of the lengths at most, whatever the pattern.
bool MatchesMask(const std::string& name, const std::string& mask);

}  // namespace toolkit
