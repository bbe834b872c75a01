// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

// The icon the desktop shows in its menu is the picture the window shows, pixel for pixel,
// transparency included.
TEST(DesktopIcon, IsTheWindowsPictureAsPng) {
    QImageReader reader(QStringLiteral(QUILLECT_ICON_PNG));
    EXPECT_EQ(reader.format(), "png");
    const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage picture =
        QImage(QStringLiteral(QUILLECT_ICON_XPM)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(icon.size(), QSize(48, 48));
    ASSERT_EQ(picture.size(), icon.size());
    int differing = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            differing += icon.pixel(x, y) != picture.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the background is not transparent";
}
