// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/MessageText.h"

#include <gtest/gtest.h>

using toolkit::FilledIn;

namespace {

// Checks how FilledIn puts byte strings in the place of the markers in a QString format. Each
// FillCase holds a format, its arguments and the bytes expected; the parameterized test passes the
// arguments on and compares the result byte for byte.
struct FillCase {
    // Becomes the name of the test, so it must be unique and made of letters, digits and
    // underscores.
    const char* what;
    QString format;
    std::vector<std::string> arguments;
    std::string message;
};

class MessageText : public ::testing::TestWithParam<FillCase> {};

}  // namespace

TEST_P(MessageText, FillsInEachMarkerOnceWithItsArgumentsBytes) {
    const FillCase& c = GetParam();
    std::string message;
    // The arguments go to FilledIn as a braced list, whose length is fixed in the source, so the
    // vector's size has to choose the call. A case with three arguments would fall to the default
    // and lose them all; it needs a branch of its own.
    switch (c.arguments.size()) {
        case 1:
            message = FilledIn(c.format, {c.arguments[0]});
            break;
        case 2:
            message = FilledIn(c.format, {c.arguments[0], c.arguments[1]});
            break;
        default:
            message = FilledIn(c.format, {});
    }
    EXPECT_EQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageText,
    ::testing::Values(
        FillCase{"in_order",
                 QStringLiteral("Cannot open \"%1\": %2"),
                 {"b.mpg", "No such file"},
                 "Cannot open \"b.mpg\": No such file"},
        // A translation may put the markers in another order.
        FillCase{"reordered", QStringLiteral("%2 (%1)"), {"b.mpg", "gone"}, "gone (b.mpg)"},
        FillCase{"translated_words",
                 QString::fromUtf8("„%1“ konnte nicht geöffnet werden: %2"),
                 {"b.mpg", "weg"},
                 "\xE2\x80\x9E"
                 "b.mpg\xE2\x80\x9C konnte nicht ge\xC3\xB6"
                 "ffnet werden: weg"},
        // A name is bytes: not valid UTF-8, or holding a marker of its own, it stays as it is.
        FillCase{"name_not_utf8", QStringLiteral("\"%1\""), {"caf\xE9.mpg"}, "\"caf\xE9.mpg\""},
        FillCase{
            "marker_in_name", QStringLiteral("%1: %2"), {"%2.mpg", "reason"}, "%2.mpg: reason"},
        FillCase{"marker_without_argument", QStringLiteral("%1 and %3"), {"one"}, "one and %3"},
        FillCase{"percent_alone", QStringLiteral("100% of %1"), {"a.mpg"}, "100% of a.mpg"},
        FillCase{"empty_argument", QStringLiteral("[%1]"), {""}, "[]"}),
    [](const auto& info) { return std::string(info.param.what); });
