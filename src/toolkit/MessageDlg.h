// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace toolkit {

enum class TMsgDlgType { mtConfirmation };

enum TMsgDlgBtn : unsigned { mbYes = 1u << 0, mbNo = 1u << 1 };
using TMsgDlgButtons = unsigned;

inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

/// The standard confirmation dialog: modal, centred on the screen, titled "Confirm", with the
/// question-mark icon and the buttons "&Yes" and "&No" side by side in that order. Yes is the
/// default button; No answers Escape and the close box. Returns the button that ended it.
int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext);

}  // namespace toolkit
