// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

#include "support/QtPrinters.h"

namespace testing_support {

/// What a modal message box showed, as a user would read it.
struct ModalBoxSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // the buttons' texts, left to right
    QString defaultButton;
    bool centredOnScreen = false;
};

/// Watches for the next modal message box, records it and answers it, so that code that opens a
/// box and waits for it can run in a test. Arm it before the code that opens the box.
class ModalBox {
  public:
    enum class Answer { Button, EscapeKey, CloseBox, EnterKey };

    /// Answers by clicking the button whose text (without "&") is `button`, or as `answer` says.
    explicit ModalBox(QString button, Answer answer = Answer::Button);

    /// Runs `look` while the box is open, before it is answered, to see the state behind it.
    void whileOpen(std::function<void()> look) { whileOpen_ = std::move(look); }
    ~ModalBox();

    const ModalBoxSeen& seen() const { return *seen_; }

  private:
    ModalBoxSeen* seen_;
    std::function<void()> whileOpen_;
    class QTimer* timer_;
};

}  // namespace testing_support
