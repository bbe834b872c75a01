// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/FileMask.h"

#include <string_view>
#include <vector>

#include "toolkit/AsciiCase.h"

namespace toolkit {

namespace {

/// The length of the character that starts at `at`: a whole UTF-8 sequence, else one byte.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 1 || at + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

bool SameCharacter(std::string_view a, std::string_view b) {
    if (a.size() == 1 && b.size() == 1) {
        return AsciiLower(a[0]) == AsciiLower(b[0]);
    }
    return a == b;
}

bool IsWildcard(std::string_view c, char wildcard) {
    return c.size() == 1 && c[0] == wildcard;
}

/// Matches with one remembered "*": on a mismatch only the latest "*" takes one more character.
/// Earlier stars never need to give any back, which keeps the cost polynomial.
bool MatchesPattern(const std::vector<std::string_view>& name, std::string_view patternText) {
    const std::vector<std::string_view> pattern = Characters(patternText);
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = pattern.size();  // none yet
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && IsWildcard(pattern[p], '*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (IsWildcard(pattern[p], '?') || SameCharacter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt != pattern.size()) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && IsWildcard(pattern[p], '*')) {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
    const std::vector<std::string_view> characters = Characters(name);
    std::string_view rest = mask;
    while (true) {
        const std::size_t separator = rest.find(';');
        if (MatchesPattern(characters, rest.substr(0, separator))) {
            return true;
        }
        if (separator == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(separator + 1);
    }
}

}  // namespace toolkit
