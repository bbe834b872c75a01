// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TLabel.h"

#include <gtest/gtest.h>

#include <QWidget>

using toolkit::TLabel;

// A caption that does not fit the width it was laid out with is shown whole on one line; a
// word-wrapped label keeps its width and wraps instead.
TEST(TLabel, GrowsToShowItsWholeTextUnlessItWraps) {
    QWidget form;
    TLabel single(&form);
    TLabel wrapped(&form);
    wrapped.setWordWrap(true);
    for (TLabel* label : {&single, &wrapped}) {
        label->setText(QStringLiteral("A caption much wider than its place"));
        label->setGeometry(10, 20, 12, 16);
    }
    form.show();
    EXPECT_EQ(single.pos(), QPoint(10, 20));
    EXPECT_GE(single.width(), single.sizeHint().width());
    EXPECT_EQ(single.height(), 16);
    EXPECT_EQ(wrapped.width(), 12);

    TLabel fits(&form);
    fits.setText(QStringLiteral("x"));
    fits.setGeometry(0, 0, 200, 16);
    EXPECT_EQ(fits.width(), 200);  // never shrinks below its place
    EXPECT_EQ(fits.focusPolicy(), Qt::NoFocus);
}
