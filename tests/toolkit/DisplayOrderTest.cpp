// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/DisplayOrder.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "toolkit/ByteText.h"
#include "toolkit/NameList.h"

namespace {

using Names = std::vector<std::string>;

// The order as it was first written: Qt's comparison of the display texts without regard to
// letter case, the bytes for names that show alike. The sort must keep to it exactly.
bool ComesFirst(const std::string& a, const std::string& b) {
    const int order =
        QString::compare(toolkit::DisplayText(a), toolkit::DisplayText(b), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

Names Sorted(const Names& names) {
    toolkit::NameList list;
    std::vector<std::uint32_t> positions;
    for (const std::string& name : names) {
        positions.push_back(static_cast<std::uint32_t>(list.Count()));
        list.Add(name);
    }
    toolkit::SortForDisplay(list, positions);
    Names sorted;
    for (const std::uint32_t position : positions) {
        sorted.emplace_back(list[position]);
    }
    return sorted;
}

// Every pair, not only neighbours: a sort that agrees with the comparison on the pairs it
// happened to compare could still put two names the wrong way round.
void ExpectTheComparisonsOrder(const Names& names) {
    const Names sorted = Sorted(names);
    ASSERT_EQ(sorted.size(), names.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = i + 1; j < sorted.size(); ++j) {
            ASSERT_TRUE(ComesFirst(sorted[i], sorted[j]))
                << testing::PrintToString(sorted[i]) << " before "
                << testing::PrintToString(sorted[j]);
        }
    }
}

// Names a folder may hold, chosen where folding and the order of bytes part: letters that fold
// to ASCII ones (the Kelvin and Ångström signs), letters with several forms (sigma, sharp s,
// dotted and dotless i), letters beyond the 16-bit range that fold there too (Deseret), bytes
// that are not UTF-8 (a lone continuation byte, a cut sequence, an overlong form, a surrogate),
// control characters, which show as their pictures, and punctuation that stands between
// capitals and small letters by its byte, heads of eight bytes alike with the rest apart, and
// names that are the start of others.
const Names tricky{"a.mpg",
                   "A.mpg",
                   "b.mpg",
                   "B.MPG",
                   "_a.mpg",
                   "Za.mpg",
                   "[x].mpg",
                   "{x}.mpg",
                   "~x.mpg",
                   "@x.mpg",
                   "`x.mpg",
                   " x.mpg",
                   "0.mpg",
                   "9.mpg",
                   "clip.mpg",
                   "Clip.mpg",
                   "clip.mpg.mpg",
                   "clip",
                   "cli",
                   "abcdefghX.mpg",
                   "ABCDEFGHy.mpg",
                   "abcdefgh",
                   "abcdefg\xc3\xa9",
                   "\xe2\x84\xaa.mpg",
                   "k.mpg",
                   "K.mpg",
                   "\xe2\x84\xab.mpg",
                   "\xc3\xa5.mpg",
                   "\xc3\x85.mpg",
                   "\xc3\xa9t\xc3\xa9.mpg",
                   "\xc3\x89t\xc3\xa9.mpg",
                   "ete.mpg",
                   "\xc3\x9f.mpg",
                   "ss.mpg",
                   "\xe1\xba\x9e.mpg",
                   "\xce\xa3.mpg",
                   "\xcf\x83.mpg",
                   "\xcf\x82.mpg",
                   "\xc4\xb0.mpg",
                   "\xc4\xb1.mpg",
                   "i.mpg",
                   "I.mpg",
                   "\xd0\x96.mpg",
                   "\xd0\xb6.mpg",
                   "\xe6\x98\xa0.mpg",
                   "\xf0\x90\x90\x80.mpg",
                   "\xf0\x90\x90\xa8.mpg",
                   "\xf0\x9f\x8e\xac.mpg",
                   "\xef\xbf\xbd.mpg",
                   "\xff.mpg",
                   "\xfe.mpg",
                   "\x80.mpg",
                   "\xe2\x82.mpg",
                   "\xc0\xaf.mpg",
                   "\xed\xa0\x80.mpg",
                   "a\nb.mpg",
                   "a\tb.mpg",
                   "a\x7f.mpg",
                   "\x01.mpg",
                   "\xe2\x90\x8a.mpg",
                   "\xe2\x90\x81.mpg",
                   "\xef\xbb\xbf"
                   "bom.mpg",
                   "Z",
                   "z",
                   "\xc2\xa0x.mpg",
                   "x\xcc\x81.mpg",
                   "\xc3\xbd.mpg",
                   "\xc3\x9d.mpg",
                   "\xe3\x81\x82.mpg",
                   "abcdefgB.mpg",
                   "abcdefga.mpg",
                   "\xf0\x90\x90\x80"
                   "b.mpg",
                   "\xf0\x90\x90\xa8"
                   "a.mpg"};

TEST(DisplayOrder, KeepsToTheComparisonOfDisplayTextsIgnoringCaseOnEveryPair) {
    ExpectTheComparisonsOrder(tricky);
}

// Names of one series, in letters of either case: what tells them apart comes late.
TEST(DisplayOrder, KeepsToTheComparisonWhereEveryNameBeginsAlikeButForLetterCase) {
    const std::vector<std::string> beginnings{"The Long Series - ", "THE LONG SERIES - ",
                                              "the long series - "};
    Names names;
    for (std::size_t i = 0; i < tricky.size(); ++i) {
        names.push_back(beginnings[i % beginnings.size()] + tricky[i]);
    }
    ExpectTheComparisonsOrder(names);
}

TEST(DisplayOrder, DoesNotDependOnTheOrderTheNamesCameIn) {
    const Names first = Sorted(tricky);
    std::mt19937 random(36);
    Names shuffled = tricky;
    for (int round = 0; round < 5; ++round) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        EXPECT_EQ(Sorted(shuffled), first) << "round " << round;
    }
}

// Names made of the tricky ones' pieces, at random but the same each run, of many lengths:
// long runs alike before they part, and every kind of piece beside every other.
TEST(DisplayOrder, KeepsToTheComparisonOnManyNamesMadeOfTrickyPieces) {
    const std::vector<std::string> pieces{"a",
                                          "A",
                                          "z",
                                          "_",
                                          "clip",
                                          "CLIP",
                                          "-",
                                          "0",
                                          "9",
                                          "\xe2\x84\xaa",
                                          "k",
                                          "\xc3\xa9",
                                          "\xc3\x89",
                                          "\xcf\x82",
                                          "\xce\xa3",
                                          "\xf0\x90\x90\x80",
                                          "\xf0\x90\x90\xa8",
                                          "\xff",
                                          "\x80",
                                          "\xe2\x82",
                                          "\n",
                                          "\x7f",
                                          ".mpg",
                                          "\xe6\x98\xa0",
                                          "abcdefgh"};
    std::mt19937 random(2027);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 12);
    Names names;
    while (names.size() < 600) {
        std::string name;
        for (int n = length(random); n > 0; --n) {
            name += pieces[piece(random)];
        }
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    ExpectTheComparisonsOrder(names);
}

}  // namespace
