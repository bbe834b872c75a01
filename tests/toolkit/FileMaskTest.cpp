// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "toolkit/FileMask.h"

using toolkit::MatchesMask;

namespace {

struct MaskCase {
    std::string name;
    std::string mask;
    bool matches;
};

void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << '"' << c.name << "\" against \"" << c.mask << "\"";
}

class MatchesMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MatchesMaskTest, FitsTheWholeNameAgainstOnePatternOfTheList) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchesMaskTest,
    ::testing::Values(
        // The program's own mask.
        MaskCase{"clip.mpg", "*.mpg;*.mpeg", true}, MaskCase{"clip.mpeg", "*.mpg;*.mpeg", true},
        MaskCase{"clip.mp", "*.mpg;*.mpeg", false}, MaskCase{"clip.mpga", "*.mpg;*.mpeg", false},
        MaskCase{"clip.mpg.part", "*.mpg;*.mpeg", false},
        MaskCase{"clip.mpgmpeg", "*.mpg;*.mpeg", false},
        // Letter case is ignored on either side, for ASCII letters.
        MaskCase{"CLIP.MPG", "*.mpg", true}, MaskCase{"Clip.Mpeg", "*.MPEG", true},
        MaskCase{"ÉTÉ.mpg", "été.mpg", false}, MaskCase{"été.mpg", "été.mpg", true},
        // "*" takes any run, none included, anywhere in the pattern.
        MaskCase{".mpg", "*.mpg", true}, MaskCase{"mpg", "*.mpg", false},
        MaskCase{"anything at all", "*", true}, MaskCase{"a", "*", true},
        MaskCase{"abc", "a*c", true}, MaskCase{"ac", "a*c", true}, MaskCase{"ab", "a*c", false},
        MaskCase{"abc", "a**c", true}, MaskCase{"abc", "*b*", true}, MaskCase{"abc", "*d*", false},
        MaskCase{"abcabc", "*abc", true}, MaskCase{"abcab", "*abc", false},
        MaskCase{"aXbXc", "a*b*c", true}, MaskCase{"acb", "a*b*c", false},
        // "?" takes exactly one character, also a multi-byte one or a byte that is no UTF-8.
        MaskCase{"abc", "a?c", true}, MaskCase{"ac", "a?c", false}, MaskCase{"abbc", "a?c", false},
        MaskCase{"a.mpg", "?.mpg", true}, MaskCase{"é.mpg", "?.mpg", true},
        MaskCase{"\xff.mpg", "?.mpg", true}, MaskCase{"\xff\xfe.mpg", "?.mpg", false},
        MaskCase{"ab", "???", false}, MaskCase{"abc", "?*?", true}, MaskCase{"a", "?*?", false},
        // Names with several dots; "*.*" needs a dot.
        MaskCase{"archive.tar.mpg", "*.mpg", true}, MaskCase{"a.b.c", "*.*", true},
        MaskCase{"a.b.c", "*.b", false}, MaskCase{"README", "*.*", false},
        MaskCase{"clip.", "*.", true},
        // Lists: any pattern will do; empty patterns match no name; blanks are characters.
        MaskCase{"b.mpg", "a.mpg;;b.mpg", true}, MaskCase{"c.mpg", "a.mpg;b.mpg", false},
        MaskCase{"clip.mpg", "", false}, MaskCase{"clip.mpg", ";", false},
        MaskCase{"clip.mpg", "*.mpeg;", false}, MaskCase{"clip.mpg", ";*.mpg", true},
        MaskCase{"clip.mpg", "*.mpg ", false}, MaskCase{"clip.mpg", " *.mpg", false},
        MaskCase{"-rf.mpg", "*.mpg", true},
        // A "*" and no other wildcard fits the name's end alone, but only at a character's start:
        // never at a byte within a UTF-8 sequence, always at a byte that is no UTF-8 itself.
        MaskCase{"caf\xc3\xa9", "*\xa9", false}, MaskCase{"caf\xa9", "*\xa9", true},
        MaskCase{"caf\xc3\xa9", "*\xc3\xa9", true}, MaskCase{"caf\xc3\xa9", "*\xc3", false},
        MaskCase{"x\xe2\x82", "*\x82", true}, MaskCase{"\xc3\xa9.mpg", "*\xa9.mpg", false},
        MaskCase{"a\xc3\xa9.MPG", "*\xc3\xa9.mpg", true}, MaskCase{"é", "*É", false},
        // Exact names.
        MaskCase{"clip.mpg", "clip.mpg", true}, MaskCase{"clip.mpg", "Clip.MPG", true},
        MaskCase{"xclip.mpg", "clip.mpg", false}));

// A matcher that retries every way of sharing the name among the stars needs longer than
// the universe's age for this; one that only lets the latest star grow is done at once.
TEST(MatchesMask, ManyStarsOnALongNameTakeNoExponentialTime) {
    std::string name(5000, 'a');
    name.push_back('b');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(MatchesMask(name, "*a*a*a*a*a*a*a*a*a*a*c"));
    EXPECT_TRUE(MatchesMask(name, "*a*a*a*a*a*a*a*a*a*a*b"));
    EXPECT_FALSE(MatchesMask(name, "*a*a*a*a*a*a*a*a*a*a*ba"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
