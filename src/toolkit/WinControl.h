// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

/// A control that does work when its form's window is created, such as reading its contents.
class TWinControl {
  public:
    virtual ~TWinControl() = default;

    /// Called once, when the form's native window has been created.
    virtual void CreateWnd() = 0;
};

}  // namespace toolkit
