// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/toolkit/MessageBoxes.h"

#include "support/toolkit/BoxComparison.h"
#include "toolkit/TApplication.h"

namespace testing_support {

// Captures the message box that some code opens, and judges a captured box against the expected
// look. The two checks chain their comparisons, so that one result gathers every difference.
ModalBoxSeen errorBoxFor(const std::function<void()>& act) {
    // Armed first because a modal box holds up act until it is answered.
    ModalBox box(QStringLiteral("OK"));
    act();
    return box.seen();
}

::testing::AssertionResult isErrorBox(const ModalBoxSeen& seen, const std::string& text) {
    return BoxComparison(seen, "the error box", text)
        .check("text", seen.text, QString::fromStdString(text))
        .check("title", seen.title, QString::fromStdString(toolkit::Application->Title()))
        .check("icon", seen.icon, QMessageBox::Critical)
        .check("buttons", seen.buttons, QStringList{QStringLiteral("OK")})
        .result();
}

::testing::AssertionResult isConfirmation(const ModalBoxSeen& seen, const std::string& text) {
    // Button texts are compared with their "&" and in screen order, so No to the left of Yes
    // counts as a difference.
    return BoxComparison(seen, "the confirmation", text)
        .check("text", seen.text, QString::fromStdString(text))
        .check("title", seen.title, QStringLiteral("Confirm"))
        .check("icon", seen.icon, QMessageBox::Question)
        .check("buttons", seen.buttons, QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")})
        .check("default button", seen.defaultButton, QStringLiteral("&Yes"))
        .check("centred on the screen", seen.centredOnScreen, true)
        .result();
}

}  // namespace testing_support
