// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

#include "toolkit/Events.h"

namespace toolkit {

/// A push button that is never a default button: Enter presses it only while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT

  public:
    explicit TButton(QWidget* parent);

    /// Raised by every press: mouse, Space, Enter or Return while focused, its accelerator.
    TNotifyEvent OnClick;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace toolkit
