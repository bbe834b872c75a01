// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/FileMask.h"

#include <algorithm>
#include <utility>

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
    // A sequence cut off by the end of the text counts as single bytes, which also keeps the loop
    // below inside the text.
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

bool SameCharacter(std::string_view a, std::string_view b) {
    if (a.size() == 1 && b.size() == 1) {
        return AsciiLower(a[0]) == AsciiLower(b[0]);
    }
    return a == b;
}

bool IsWildcard(std::string_view c, char wildcard) {
    return c.size() == 1 && c[0] == wildcard;
}

}  // namespace

FileMask::FileMask(std::string mask) : mask_(std::move(mask)) {
    const std::string_view text = mask_;
    Pattern pattern;
    for (std::size_t at = 0;;) {
        if (at == text.size() || text[at] == ';') {
            const auto& characters = pattern.characters;
            const bool endOnly =
                characters.size() > 1 && IsWildcard(text.substr(characters[0].at, 1), '*') &&
                std::none_of(characters.begin() + 1, characters.end(), [&](const Character& c) {
                    const std::string_view character = text.substr(c.at, c.length);
                    return IsWildcard(character, '*') || IsWildcard(character, '?');
                });
            if (endOnly) {
                pattern.endBytes = at - characters[1].at;
            }
            patterns_.push_back(std::move(pattern));
            pattern = {};
            if (at == text.size()) {
                break;
            }
            ++at;
            continue;
        }
        const std::size_t length = CharacterLength(text, at);
        pattern.characters.push_back({at, length});
        at += length;
    }
}

bool FileMask::Matches(std::string_view name) const {
    for (const Pattern& pattern : patterns_) {
        if (pattern.endBytes > 0 ? MatchesEnd(pattern, name) : MatchesPattern(pattern, name)) {
            return true;
        }
    }
    return false;
}

// A "*" and characters that are no wildcards can only match the name's last bytes, as many as
// those characters have, for a character matches only one of its own length: it matches when
// they begin a character of the name and fit, character by character. They do where their
// first byte is no continuation byte, which no character before them can take; else the name
// is matched as any pattern is. Only the end is looked at, not the whole of a long name.
bool FileMask::MatchesEnd(const Pattern& pattern, std::string_view name) const {
    if (name.size() < pattern.endBytes) {
        return false;
    }
    std::size_t n = name.size() - pattern.endBytes;
    if ((static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) {
        return MatchesPattern(pattern, name);
    }
    const std::string_view mask = mask_;
    for (std::size_t p = 1; p < pattern.characters.size(); ++p) {
        const std::size_t length = CharacterLength(name, n);
        const Character& c = pattern.characters[p];
        if (!SameCharacter(mask.substr(c.at, c.length), name.substr(n, length))) {
            return false;
        }
        n += length;
    }
    return n == name.size();
}

// Matches with one remembered "*": on a mismatch only the latest "*" takes one more character.
// Earlier stars never need to give any back, which keeps the cost polynomial. The name is walked
// by its characters' byte offsets, so that nothing is allocated for a name.
bool FileMask::MatchesPattern(const Pattern& whole, std::string_view name) const {
    const std::vector<Character>& pattern = whole.characters;
    const std::string_view mask = mask_;
    const auto patternCharacter = [&](std::size_t p) {
        return mask.substr(pattern[p].at, pattern[p].length);
    };
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = pattern.size();  // none yet
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        const std::size_t length = CharacterLength(name, n);
        if (p < pattern.size() && IsWildcard(patternCharacter(p), '*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (IsWildcard(patternCharacter(p), '?') ||
                    SameCharacter(patternCharacter(p), name.substr(n, length)))) {
            ++p;
            n += length;
        } else if (starAt != pattern.size()) {
            p = starAt + 1;
            resumeAt += CharacterLength(name, resumeAt);
            n = resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && IsWildcard(patternCharacter(p), '*')) {
        ++p;
    }
    return p == pattern.size();
}

bool MatchesMask(const std::string& name, const std::string& mask) {
    return FileMask(mask).Matches(name);
}

}  // namespace toolkit
