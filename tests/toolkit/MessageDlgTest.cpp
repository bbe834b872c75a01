#include "toolkit/MessageDlg.h"

#include <gtest/gtest.h>

#include "support/toolkit/ModalBox.h"

using namespace toolkit;
using testing_support::ModalBox;

namespace {

int confirm() {
    return MessageDlg("Go on?", TMsgDlgType::mtConfirmation, mbYes | mbNo, 0);
}

}  // namespace

TEST(MessageDlg, IsTheStandardConfirmation) {
    ModalBox box(QStringLiteral("Yes"));
    EXPECT_EQ(confirm(), mrYes);
    const auto& seen = box.seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
    EXPECT_EQ(seen.text, QStringLiteral("Go on?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Yes"));
    EXPECT_TRUE(seen.centredOnScreen);
}

TEST(MessageDlg, EveryWayOutButYesAnswersNo) {
    struct Case {
        QString button;
        ModalBox::Answer answer;
        int result;
    };
    for (const Case& c : {Case{QStringLiteral("No"), ModalBox::Answer::Button, mrNo},
                          Case{QString(), ModalBox::Answer::EscapeKey, mrNo},
                          Case{QString(), ModalBox::Answer::CloseBox, mrNo},
                          Case{QString(), ModalBox::Answer::EnterKey, mrYes}}) {
        ModalBox box(c.button, c.answer);
        EXPECT_EQ(confirm(), c.result) << static_cast<int>(c.answer);
        EXPECT_TRUE(box.seen().shown);
    }
}
