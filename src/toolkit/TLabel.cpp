// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TLabel.h"

#include <QEvent>

namespace toolkit {

// Lets QLabel handle an event first, then widens a label without word wrap to its size hint; the
// resize this causes comes back through event, finds the width sufficient and goes no further.
TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

bool TLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::PolishRequest:
            if (!wordWrap() && width() < sizeHint().width()) {
                resize(sizeHint().width(), height());
            }
            break;
        default:
            break;
    }
    return handled;
}

}  // namespace toolkit
