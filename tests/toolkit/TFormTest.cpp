// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TForm.h"

#include <gtest/gtest.h>

#include "support/toolkit/FontShape.h"

using testing_support::drawsASansSerif;
using toolkit::TForm;

// The bold font's stem is the wider, whether the system has a bold face or draws one.
TEST(TForm, TheFormFontsAreSansSerifTheBoldOneBold) {
    const TForm form;
    int plainStem = 0;
    int boldStem = 0;
    EXPECT_TRUE(drawsASansSerif(form.font(), plainStem));
    EXPECT_TRUE(drawsASansSerif(form.BoldFont(), boldStem));
    EXPECT_GT(boldStem, plainStem + 2);
}
