// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/toolkit/ModalBox.h"

namespace testing_support {

/// Runs `act`, answering with OK the error box it opens; what the box showed, `shown` false
/// when none opened.
ModalBoxSeen errorBoxFor(const std::function<void()>& act);

/// Passes when `seen` is the application's error box showing `text`: the application's title
/// as its caption, the stop icon and one OK button.
::testing::AssertionResult isErrorBox(const ModalBoxSeen& seen, const std::string& text);

/// Passes when `seen` is the standard confirmation showing `text`: "Confirm" as its caption, the
/// question icon, Yes (the default) and No, centred on the screen.
::testing::AssertionResult isConfirmation(const ModalBoxSeen& seen, const std::string& text);

}  // namespace testing_support
