// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ByteText.h"

#include <QListWidgetItem>
#include <algorithm>

#include "toolkit/AsciiCase.h"

namespace toolkit {

QByteArray ToByteArray(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString TextFromBytes(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string BytesFromText(const QString& text) {
    return ToStdString(text.toUtf8());
}

QString DisplayText(const std::string& bytes) {
    QString text = TextFromBytes(bytes);
    // A newline or tab in a name would break or hide it in a one-line entry; each control
    // character shows as its picture instead.
    for (QChar& c : text) {
        if (c.unicode() < 0x20) {
            c = QChar(0x2400 + c.unicode());
        } else if (c.unicode() == 0x7f) {
            c = QChar(0x2421);
        }
    }
    return text;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

QListWidgetItem* NewListItem(const std::string& bytes, const QString& display) {
    auto* item = new QListWidgetItem(display);
    item->setData(BytesRole, ToByteArray(bytes));
    return item;
}

std::string ItemBytes(const QListWidgetItem* item) {
    return ToStdString(item->data(BytesRole).toByteArray());
}

std::vector<DisplayedName> SortedForDisplay(std::vector<std::string> names) {
    std::vector<DisplayedName> sorted;
    sorted.reserve(names.size());
    for (std::string& name : names) {
        QString display = DisplayText(name);
        sorted.push_back({std::move(name), std::move(display)});
    }
    std::sort(sorted.begin(), sorted.end(), [](const DisplayedName& a, const DisplayedName& b) {
        const int order = QString::compare(a.display, b.display, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.bytes < b.bytes;
    });
    return sorted;
}

}  // namespace toolkit
