// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ByteText.h"

#include <QListWidgetItem>
#include <algorithm>

#include "toolkit/AsciiCase.h"

namespace toolkit {

// Carries the program's byte strings into Qt and back, and builds list items that can return their
// exact bytes. An item stores its bytes separately only when the shown text would not encode back
// to them; reading an item prefers the stored bytes and otherwise encodes its text. Sizes are
// passed explicitly, so a zero byte does not end a text.
QByteArray ToByteArray(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString TextFromBytes(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string BytesFromText(const QString& text) {
    return ToStdString(text.toUtf8());
}

QString DisplayText(std::string_view bytes) {
    if (IsPrintableAscii(bytes)) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    QString text = TextFromBytes(bytes);
    // A newline or tab in a name would break or hide it in a one-line entry; each control
    // character shows as its picture instead.
    for (QChar& c : text) {
        // The pictures lie in the same order as the controls: a newline, 0x0A, becomes U+240A.
        if (c.unicode() < 0x20) {
            c = QChar(0x2400 + c.unicode());
        } else if (c.unicode() == 0x7f) {
            c = QChar(0x2421);
        }
    }
    return text;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    // Comparing with both ends makes texts of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool ShowsItsBytes(std::string_view bytes, const QString& display) {
    const bool printableAscii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    // Printable ASCII skips the comparison, so display must really be the text shown for these
    // bytes. A name with a newline fails it, as the picture encodes to other bytes.
    return printableAscii || display.toUtf8() == QByteArrayView(bytes.data(), bytes.size());
}

QListWidgetItem* NewListItem(std::string_view bytes, const QString& display) {
    auto* item = new QListWidgetItem(display);
    if (!ShowsItsBytes(bytes, display)) {
        // The array copies the bytes, so the item does not depend on the caller's view.
        item->setData(BytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return item;
}

std::string ItemBytes(const QListWidgetItem* item) {
    const QVariant bytes = item->data(BytesRole);
    // Without stored bytes the text is the name, so changing such an item's text changes its bytes
    // too.
    return bytes.isValid() ? ToStdString(bytes.toByteArray()) : BytesFromText(item->text());
}

}  // namespace toolkit
