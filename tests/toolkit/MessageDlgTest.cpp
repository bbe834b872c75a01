// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/MessageDlg.h"

#include <gtest/gtest.h>

#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/ModalBox.h"

using namespace toolkit;
using testing_support::isConfirmation;
using testing_support::ModalBox;

namespace {

// Checks what MessageDlg returns for a yes-or-no question under each way of answering it. The call
// in confirm() comes back once the box is closed, so a test builds its ModalBox first, with the
// answer to give, and asks it afterwards what was seen.
int confirm() {
    return MessageDlg("Go on?", TMsgDlgType::mtConfirmation, mbYes | mbNo, 0);
}

}  // namespace

TEST(MessageDlg, IsTheStandardConfirmation) {
    ModalBox box(QStringLiteral("Yes"));
    EXPECT_EQ(confirm(), mrYes);
    EXPECT_TRUE(isConfirmation(box.seen(), "Go on?"));
}

TEST(MessageDlg, EveryWayOutButYesAnswersNo) {
    struct Case {
        QString button;
        ModalBox::Answer answer;
        int result;
    };
    // Escape and the close box press no button, yet must give mrNo. Enter gives mrYes, so Yes is
    // the box's default button.
    for (const Case& c : {Case{QStringLiteral("No"), ModalBox::Answer::Button, mrNo},
                          Case{QString(), ModalBox::Answer::EscapeKey, mrNo},
                          Case{QString(), ModalBox::Answer::CloseBox, mrNo},
                          Case{QString(), ModalBox::Answer::EnterKey, mrYes}}) {
        ModalBox box(c.button, c.answer);
        EXPECT_EQ(confirm(), c.result) << static_cast<int>(c.answer);
        EXPECT_TRUE(box.seen().shown);
    }
}
