// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts of the program, file names above all, are bytes in UTF-8 on every system and must come
// back byte-exact; Qt strings are only for showing them. A list item whose text does not give its
// bytes back exactly (a name that is not valid UTF-8, or that holds control characters) keeps them
// in BytesRole beside the text it shows; any other item's bytes are its text's, and a list of many
// names holds each only once.

#include <QByteArray>
#include <QString>
#include <Qt>
#include <string>
#include <string_view>

class QListWidgetItem;

namespace toolkit {

/// The item data role that holds an entry's bytes, where its text does not give them back.
inline constexpr int BytesRole = Qt::UserRole;

QByteArray ToByteArray(const std::string& text);
std::string ToStdString(const QByteArray& bytes);

/// A program text for Qt, and Qt's text as the program keeps it.
QString TextFromBytes(std::string_view bytes);
std::string BytesFromText(const QString& text);

/// The text to show for a name of bytes; a name that is not valid UTF-8 still shows,
/// and control characters (a newline) show as their pictures (U+240A), so that an entry is one
/// line.
QString DisplayText(std::string_view bytes);

/// True when both texts are equal once ASCII letters are folded; other bytes compare exactly.
bool SameTextIgnoringCase(const std::string& a, const std::string& b);

/// True when `display`, the text shown for `bytes`, gives them back exactly.
bool ShowsItsBytes(std::string_view bytes, const QString& display);

/// A new item showing `display` and keeping `bytes`.
QListWidgetItem* NewListItem(std::string_view bytes, const QString& display);

/// The bytes an item keeps.
std::string ItemBytes(const QListWidgetItem* item);

}  // namespace toolkit
