// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's Windows icon (.ico) from the very picture the window shows, in the sizes
// the Windows shell asks for: the small ones smoothly scaled down, the large ones the drawn
// pixels made bigger by whole factors, so they stay sharp.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

constexpr int sizes[] = {16, 24, 32, 48, 64, 96, 256};

QImage IconImage(const QImage& picture, int size) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (size < picture.width()) {
        return argb.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    }
    const int factor = size / picture.width();
    const QImage bigger = argb.scaled(picture.width() * factor, picture.height() * factor,
                                      Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - bigger.width()) / 2, (size - bigger.height()) / 2, bigger);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

void Append16(QByteArray& data, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Append32(QByteArray& data, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// A 32-bit device-independent bitmap, bottom row first, followed by the mask that older
// renderers use for transparency: what every reader of icons understands.
QByteArray Bitmap(const QImage& image) {
    QByteArray data;
    const int width = image.width();
    const int height = image.height();
    const int maskRow = ((width + 31) / 32) * 4;
    Append32(data, 40);
    Append32(data, static_cast<quint32>(width));
    Append32(data, static_cast<quint32>(height * 2));  // the picture and its mask
    Append16(data, 1);
    Append16(data, 32);
    Append32(data, 0);  // not compressed
    Append32(data, static_cast<quint32>(width * height * 4 + maskRow * height));
    for (int i = 0; i < 4; ++i) {
        Append32(data, 0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            Append32(data, row[x]);  // blue, green, red, alpha in memory order
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray mask(maskRow, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
            }
        }
        data.append(mask);
    }
    return data;
}

// The largest size as PNG, as the shell stores it since Windows Vista; a bitmap of it would be
// a quarter of a megabyte.
QByteArray Png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.xpm ICON.ico\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull() || picture.width() != picture.height()) {
        std::fprintf(stderr, "%s: cannot read a square picture from %s\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        const QImage image = IconImage(picture, size);
        images.push_back(size >= 256 ? Png(image) : Bitmap(image));
    }
    QByteArray icon;
    Append16(icon, 0);
    Append16(icon, 1);  // an icon, not a cursor
    Append16(icon, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        icon.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));  // 0 stands for 256
        icon.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));
        icon.append('\0');  // no palette
        icon.append('\0');
        Append16(icon, 1);
        Append16(icon, 32);
        Append32(icon, static_cast<quint32>(images[i].size()));
        Append32(icon, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images) {
        icon.append(image);
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(icon) != icon.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
