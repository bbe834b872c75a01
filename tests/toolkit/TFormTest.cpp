#include "toolkit/TForm.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <vector>

using toolkit::TForm;

namespace {

// How many columns of one row of the picture the glyph's ink spans, from its leftmost to its
// rightmost dark pixel.
int InkWidth(const QImage& picture, int row) {
    int left = picture.width();
    int right = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (qGray(picture.pixel(x, row)) < 128) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return right < left ? 0 : right - left + 1;
}

// A capital I drawn large with `font`, black on white.
QImage CapitalI(QFont font) {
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

// Where the system has no font of the name asked for, its fallback may be a serif (under Wine it
// was): a serif capital I stands on a foot wider than its stem, a sans-serif one is a plain bar.
// The bold font's stem is the wider, whether the system has a bold face or draws one.
TEST(TForm, TheFormFontsAreSansSerifTheBoldOneBold) {
    const TForm form;
    std::vector<int> stems;
    for (const QFont& font : {form.font(), form.BoldFont()}) {
        SCOPED_TRACE(QFontInfo(font).family().toStdString());
        const QImage picture = CapitalI(font);
        int top = -1;
        int bottom = -1;
        for (int row = 0; row < picture.height(); ++row) {
            if (InkWidth(picture, row) > 0) {
                top = top < 0 ? row : top;
                bottom = row;
            }
        }
        ASSERT_GT(bottom - top, 40) << "no glyph drawn";
        const int stem = InkWidth(picture, (top + bottom) / 2);
        EXPECT_LE(InkWidth(picture, bottom - 1), stem + 2);
        EXPECT_LE(InkWidth(picture, top + 1), stem + 2);
        stems.push_back(stem);
    }
    EXPECT_GT(stems[1], stems[0] + 2);
}
