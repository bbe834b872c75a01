// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/SansSerif.h"

#include <QApplication>
#include <QFont>

namespace toolkit {

QStringList SansSerifFamilies() {
    return {QStringLiteral("Sans Serif"),  QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Segoe UI"),    QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Tahoma")};
}

void FallBackOnSansSerif() {
    QFont font = QApplication::font();
    // setFamilies replaces the whole list, so the present family is put in front again to stay the
    // first choice.
    font.setFamilies(QStringList{font.family()} + SansSerifFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Until this call only a copy of the application's font has changed.
    QApplication::setFont(font);
}

}  // namespace toolkit
