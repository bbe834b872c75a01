// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TButton.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace toolkit {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    // Qt leaves Enter to default buttons only; this button takes it whenever it has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool TButton::event(QEvent* event) {
    // Qt animates an accelerator's press and drops further presses for a moment; every press
    // must reach the handler, at once, as a press with the mouse does.
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous() && shortcut->key() == QKeySequence::mnemonic(text())) {
            click();
            return true;
        }
    }
    return QPushButton::event(event);
}

}  // namespace toolkit
