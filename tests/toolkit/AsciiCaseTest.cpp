// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/AsciiCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every byte value at every place of texts that are looked at eight bytes at a time and then
// byte by byte: only printable ASCII is printable, wherever it stands and whatever is beside it.
TEST(IsPrintableAscii, TellsEveryByteAtEveryPlace) {
    for (const std::size_t length : {1u, 7u, 8u, 9u, 16u, 19u}) {
        const std::string printable(length, 'x');
        EXPECT_TRUE(toolkit::IsPrintableAscii(printable)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text = printable;
                text[at] = static_cast<char>(byte);
                const bool expected = byte >= 0x20 && byte <= 0x7E;
                ASSERT_EQ(toolkit::IsPrintableAscii(text), expected)
                    << "byte " << byte << " at " << at << " of " << length;
            }
        }
    }
    EXPECT_TRUE(toolkit::IsPrintableAscii(""));
    EXPECT_TRUE(toolkit::IsPrintableAscii(" !~AZaz09"));
}

}  // namespace
