// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// A mask of one or more patterns separated by ";", taken apart once for the many names of a
/// folder. A name matches when the whole of it fits one of the patterns. In a pattern "*" stands
/// for any run of characters, none included, and "?" for exactly one character; other
/// characters match themselves, ASCII letters in either case. A character is a UTF-8 sequence,
/// or a single byte where the name is not valid UTF-8. The time taken grows with the product of
/// the lengths at most, whatever the pattern.
class FileMask {
  public:
    explicit FileMask(std::string mask);

    bool Matches(std::string_view name) const;

  private:
    struct Character {
        std::size_t at;
        std::size_t length;
    };
    struct Pattern {
        std::vector<Character> characters;  // in mask_
        /// Where the pattern is a "*" and then characters that are no wildcards, as "*.mpg": the
        /// bytes of those characters; such a pattern is matched against the name's end alone.
        std::size_t endBytes = 0;
    };

    bool MatchesPattern(const Pattern& pattern, std::string_view name) const;
    bool MatchesEnd(const Pattern& pattern, std::string_view name) const;

    std::string mask_;
    std::vector<Pattern> patterns_;
};

/// True when the whole of `name` fits one of the patterns of `mask`, as FileMask matches.
bool MatchesMask(const std::string& name, const std::string& mask);

}  // namespace toolkit
