// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace toolkit {

/// A static text; it never takes the keyboard focus. Like a label sized to its text, it grows
/// to show its whole text on one line when its font is wider than the one it was laid out for
/// (a word-wrapped label keeps its width).
class TLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TLabel(QWidget* parent);

  protected:
    bool event(QEvent* event) override;
};

}  // namespace toolkit
