// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Exception.h"

#include <gtest/gtest.h>

using namespace toolkit;

// Checks the message an EInOutError builds from its number: 2 to 5 each give a fixed sentence,
// while 21 and 113 give "I/O error " followed by the number.
TEST(InOutError, Messages) {
    EXPECT_EQ(EInOutError(2).Message(), "File not found");
    EXPECT_EQ(EInOutError(3).Message(), "Invalid filename");
    EXPECT_EQ(EInOutError(4).Message(), "Too many open files");
    EXPECT_EQ(EInOutError(5).Message(), "File access denied");
    EXPECT_EQ(EInOutError(21).Message(), "I/O error 21");
    EXPECT_EQ(EInOutError(113).Message(), "I/O error 113");
}
