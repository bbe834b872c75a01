// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts of the program, file names above all, are bytes in UTF-8 on every system and must come
// back byte-exact; Qt strings are only for showing them. A list item keeps its bytes in
// BytesRole beside the text it shows.

#include <QByteArray>
#include <QString>
#include <Qt>
#include <string>
#include <vector>

class QListWidgetItem;

namespace toolkit {

/// The item data role that holds an entry's bytes.
inline constexpr int BytesRole = Qt::UserRole;

QByteArray ToByteArray(const std::string& text);
std::string ToStdString(const QByteArray& bytes);

/// A program text for Qt, and Qt's text as the program keeps it.
QString TextFromBytes(const std::string& bytes);
std::string BytesFromText(const QString& text);

/// The text to show for a name of bytes; a name that is not valid UTF-8 still shows,
/// and control characters (a newline) show as their pictures (U+240A), so that an entry is one
/// line.
QString DisplayText(const std::string& bytes);

/// True when both texts are equal once ASCII letters are folded; other bytes compare exactly.
bool SameTextIgnoringCase(const std::string& a, const std::string& b);

/// A new item showing `display` and keeping `bytes`.
QListWidgetItem* NewListItem(const std::string& bytes, const QString& display);

/// The bytes an item keeps.
std::string ItemBytes(const QListWidgetItem* item);

/// A name with the text it shows.
struct DisplayedName {
    std::string bytes;
    QString display;
};

/// The names with their display texts, in ascending order ignoring letter case; names that
/// show alike stand in the order of their bytes, so the order never depends on how they were
/// found.
std::vector<DisplayedName> SortedForDisplay(std::vector<std::string> names);

}  // namespace toolkit
