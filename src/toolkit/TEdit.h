// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <string>

#include "toolkit/Events.h"

namespace toolkit {

/// A one-line text entry without a length limit.
class TEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TEdit(QWidget* parent);

    /// The text as bytes in the locale's encoding. (Not named Text: QLineEdit::text() returns
    /// the QString shown, and the two must not be taken for each other.)
    std::string TextBytes() const;

    /// Raised after every change of the text by the user (typing, deleting, cutting, pasting,
    /// undo, redo); never when the program sets the text.
    TNotifyEvent OnChange;
};

}  // namespace toolkit
