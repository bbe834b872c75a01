// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TEdit.h"

#include <limits>

#include "toolkit/ByteText.h"

namespace toolkit {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    // textEdited is Qt's notification of changes by the user only, undo and redo included.
    connect(this, &QLineEdit::textEdited, this, [this] { RaiseEvent(OnChange, this); });
}

std::string TEdit::TextBytes() const {
    return BytesFromText(text());
}

}  // namespace toolkit
