// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <array>
#include <cmath>
#include <string>

// The renders the icon theme, the software catalogues and the Windows icon take, made from the
// SVG drawing of the bolt that the window shows as its 48 by 48 picture.

namespace {

const int sizes[] = {QUILLECT_ICON_SIZES};

QImage Picture() {
    return QImage(QStringLiteral(QUILLECT_ICON_XPM)).convertToFormat(QImage::Format_ARGB32);
}

QString RenderPath(int size) {
    return QStringLiteral(QUILLECT_ICON_RENDER_DIR "/quillect-%1.png").arg(size);
}

// The picture's colours: the bolt's, and the grey of the drop shadow that the renders leave out.
struct Colour {
    const char* name;
    QRgb rgb;
};
const std::array<Colour, 4> boltColours = {{{"the outline's black", qRgb(0x00, 0x00, 0x00)},
                                            {"yellow", qRgb(0xFF, 0xE2, 0x3C)},
                                            {"orange", qRgb(0xFF, 0x8A, 0x00)},
                                            {"dark orange", qRgb(0xC4, 0x5A, 0x00)}}};
const QRgb shadow = qRgb(0x8C, 0x8C, 0x8C);

double Distance(QRgb a, QRgb b) {
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

// A pixel of the render in one of the picture's colours, give or take what rendering blends in.
bool IsColour(QRgb pixel, QRgb colour) {
    return qAlpha(pixel) == 255 && Distance(pixel, colour) <= 40;
}

// The bolt's area: the picture's pixels but its shadow's, a render's at least half opaque.
bool InPicturesBolt(QRgb pixel) {
    return qAlpha(pixel) == 255 && (pixel | 0xFF000000) != shadow;
}
bool InRendersBolt(QRgb pixel) {
    return qAlpha(pixel) >= 128;
}

// How much of the two areas is common to both: 1 for the same area, 0 for areas apart.
double Overlap(const QImage& picture, const QImage& render) {
    int both = 0, either = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inPicture = InPicturesBolt(picture.pixel(x, y));
            const bool inRender = InRendersBolt(render.pixel(x, y));
            both += inPicture && inRender;
            either += inPicture || inRender;
        }
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

// The render of that size, read as the desktop reads it: a PNG file.
void ReadRender(int size, QImage& render) {
    QImageReader reader(RenderPath(size));
    ASSERT_EQ(reader.format(), "png") << reader.errorString().toStdString();
    render = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(render.isNull()) << reader.errorString().toStdString();
}

class IconRender : public ::testing::TestWithParam<int> {
  protected:
    int size = GetParam();
    QImage render;

    void SetUp() override { ReadRender(size, render); }
};

}  // namespace

TEST_P(IconRender, IsOfItsSizeOnATransparentBackground) {
    ASSERT_EQ(render.size(), QSize(size, size));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        EXPECT_EQ(qAlpha(render.pixel(corner)), 0) << "a corner is not transparent";
    }
    int transparent = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            transparent += qAlpha(render.pixel(x, y)) == 0;
        }
    }
    // The bolt covers about a third of the square, and only the bolt is drawn.
    EXPECT_GT(transparent, size * size / 2);
}

// Every size shows the picture's bolt in its place, those drawn on their own pixel grid too:
// scaled to the picture's size, the render covers much the same area as the picture's bolt.
TEST_P(IconRender, ShowsTheWindowsBoltInItsPlace) {
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(48, 48));
    const QImage atPictureSize =
        render.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_GE(Overlap(picture, atPictureSize), 0.85);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconRender, ::testing::ValuesIn(sizes),
                         [](const ::testing::TestParamInfo<int>& size) {
                             return "Of" + std::to_string(size.param);
                         });

// The scalable drawing keeps the picture's design: where the two meet at 48 by 48, they cover
// the same area in the same colours, in much the same shares, without the picture's shadow.
TEST(IconRenderOf48, IsThePictureInItsColoursWithoutItsShadow) {
    QImage render;
    ASSERT_NO_FATAL_FAILURE(ReadRender(48, render));
    const QImage picture = Picture();
    ASSERT_EQ(render.size(), picture.size());
    EXPECT_GE(Overlap(picture, render), 0.92);
    int pictureArea = 0, renderArea = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            pictureArea += InPicturesBolt(picture.pixel(x, y));
            renderArea += qAlpha(render.pixel(x, y)) == 255;
            EXPECT_FALSE(IsColour(render.pixel(x, y), shadow))
                << "the shadow's grey at " << x << ", " << y;
        }
    }
    for (const Colour& colour : boltColours) {
        int inPicture = 0, inRender = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                inPicture += picture.pixel(x, y) == colour.rgb;
                inRender += IsColour(render.pixel(x, y), colour.rgb);
            }
        }
        const double pictureShare = static_cast<double>(inPicture) / pictureArea;
        const double renderShare = static_cast<double>(inRender) / renderArea;
        EXPECT_GT(renderShare, 0.05) << colour.name << " is missing";
        EXPECT_NEAR(renderShare, pictureShare, 0.1) << colour.name;
    }
}

// Desktops, file managers and the makers of software catalogues tell an SVG file by its first
// bytes, where its root element must stand: AppStream 1.0's compose refused the scalable icon
// while a long comment came first.
TEST(IconDrawing, IsToldAnSvgFileByItsContent) {
    const QFileInfoList drawings = QDir(QStringLiteral(QUILLECT_ICON_DRAWING_DIR))
                                       .entryInfoList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(drawings.isEmpty());
    for (const QFileInfo& drawing : drawings) {
        QFile file(drawing.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
        EXPECT_EQ(QMimeDatabase().mimeTypeForData(&file).name().toStdString(), "image/svg+xml")
            << drawing.fileName().toStdString();
    }
}
