// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/toolkit/FontShape.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace testing_support {

namespace {

// How many columns of one row of the picture the glyph's ink spans, from its leftmost to its
// rightmost dark pixel.
int inkWidth(const QImage& picture, int row) {
    int left = picture.width();
    int right = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (qGray(picture.pixel(x, row)) < 128) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Ink from column 70 to 79 gives 10; a row without ink leaves `right` at -1 and gives 0.
    return right < left ? 0 : right - left + 1;
}

// A capital I drawn large with `font`, black on white.
QImage capitalI(QFont font) {
    // Pixels rather than points, so the size does not vary with the screen's resolution.
    font.setPixelSize(96);
    QImage picture(160, 160, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("I"));
    return picture;
}

}  // namespace

::testing::AssertionResult drawsASansSerif(const QFont& font, int& stem) {
    const QImage picture = capitalI(font);
    const std::string family = QFontInfo(font).family().toStdString();
    int top = -1;
    int bottom = -1;
    for (int row = 0; row < picture.height(); ++row) {
        if (inkWidth(picture, row) > 0) {
            top = top < 0 ? row : top;
            bottom = row;
        }
    }
    // Also catches an empty picture, where both rows are still -1 and the difference is 0.
    if (bottom - top <= 40) {
        return ::testing::AssertionFailure() << family << " drew no capital I";
    }
    stem = inkWidth(picture, (top + bottom) / 2);
    const int foot = inkWidth(picture, bottom - 1);
    const int head = inkWidth(picture, top + 1);
    // Two pixels of slack for uneven edges: with a stem of 10, ends of 12 pass and 13 fail.
    if (foot > stem + 2 || head > stem + 2) {
        return ::testing::AssertionFailure()
               << family << " is a serif: its capital I is " << head << ", " << stem << " and "
               << foot << " pixels wide at its top, middle and foot";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
