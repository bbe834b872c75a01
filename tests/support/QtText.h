// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace testing_support {

/// Qt's texts as UTF-8 bytes, to compare with the texts a test writes.
inline std::vector<std::string> toStdStrings(const QStringList& texts) {
    std::vector<std::string> bytes;
    for (const QString& text : texts) {
        bytes.push_back(text.toStdString());
    }
    return bytes;
}

/// UTF-8 bytes as Qt's text in lower case, as the drive selector shows names.
inline QString lowerCaseText(const std::string& text) {
    return QString::fromStdString(text).toLower();
}

}  // namespace testing_support
