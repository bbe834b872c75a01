// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/Exception.h"
#include "toolkit/TButton.h"
#include "toolkit/TEdit.h"

using toolkit::TButton;

namespace {

// Checks that each way of pressing a TButton raises its OnClick exactly once, and not at all while
// it is disabled. ButtonWindow shows two buttons whose handlers count into presses and
// otherPresses; ButtonPressTest runs each PressCase on it with the first button enabled and
// disabled. Further tests on the same window look at the accelerator and the focus. The last two
// build windows of their own, for Enter in a dialog and for an error thrown in OnClick.
struct PressCase {
    const char* name;
    std::function<void(QWidget& window, TButton& button)> press;
};

// Found by GoogleTest through the argument's namespace; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

/// A window with two buttons: "&Join", which is pressed, and "&Other" beside it.
class ButtonWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        button = new TButton(&window);
        button->setText(QStringLiteral("&Join"));
        other = new TButton(&window);
        other->setText(QStringLiteral("&Other"));
        layout->addWidget(button);
        layout->addWidget(other);
        button->OnClick = [this](toolkit::TObject* sender) {
            ++presses;
            EXPECT_EQ(sender, button);
        };
        other->OnClick = [this](toolkit::TObject*) { ++otherPresses; };
        // Focus and shortcuts depend on an active window. A failed ASSERT in SetUp keeps the
        // test's body from running.
        ASSERT_TRUE(testing_support::showActive(window));
    }

    // Parent of both buttons and thus their owner: they are made with new and never deleted here.
    QWidget window;
    TButton* button = nullptr;
    TButton* other = nullptr;
    int presses = 0;
    int otherPresses = 0;
};

// Takes WithParamInterface and not TestWithParam, as ButtonWindow already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class ButtonPressTest : public ButtonWindow,
                        public ::testing::WithParamInterface<std::tuple<PressCase, bool>> {};

TEST_P(ButtonPressTest, EveryPressOfAnEnabledButtonRaisesOnClickOnce) {
    const auto& [how, enabled] = GetParam();
    button->setEnabled(enabled);
    if (enabled) {
        button->setFocus();
    } else {
        other->setFocus();  // a disabled button cannot hold the focus
    }
    how.press(window, *button);
    EXPECT_EQ(presses, enabled ? 1 : 0);
    EXPECT_EQ(otherPresses, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ButtonPressTest,
    ::testing::Combine(
        ::testing::Values(
            PressCase{"Mouse", [](QWidget&, TButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
            PressCase{"Space", [](QWidget&, TButton& b) { QTest::keyClick(&b, Qt::Key_Space); }},
            PressCase{"Return", [](QWidget&, TButton& b) { QTest::keyClick(&b, Qt::Key_Return); }},
            PressCase{"Enter",
                      [](QWidget&, TButton& b) {
                          // Enter on the keypad is another key to Qt than Return, and comes with
                          // KeypadModifier.
                          QTest::keyClick(&b, Qt::Key_Enter, Qt::KeypadModifier);
                      }},
            PressCase{"Accelerator",
                      [](QWidget& w, TButton&) {
                          // Goes to whichever widget has the focus, which is the other button when
                          // this one is disabled; Alt+J must find its target by the "&J" in the
                          // text.
                          QTest::keyClick(w.focusWidget(), Qt::Key_J, Qt::AltModifier);
                      }}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "Enabled" : "Disabled");
    });

// The focus starts on the other button. Were the accelerator to move the focus alone, or to leave
// the button held down, the count would not go to 1 and then 2.
TEST_F(ButtonWindow, TheAcceleratorPressesAtOnceEachTime) {
    other->setFocus();
    QTest::keyClick(other, Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(presses, 1);
    QTest::keyClick(other, Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(otherPresses, 0);
}

TEST_F(ButtonWindow, EnterPressesOnlyTheButtonWithTheFocus) {
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherPresses, 1);
    EXPECT_EQ(presses, 0);
}

// A push button in a QDialog is auto-default unless told otherwise, and Enter in an edit field
// would then press it. TButton must stay out of this, and the dialog must stay open.
TEST(Button, IsNoDefaultButtonEvenInADialog) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new toolkit::TEdit(&dialog);
    auto* button = new TButton(&dialog);
    button->setText(QStringLiteral("&Join"));
    layout->addWidget(edit);
    layout->addWidget(button);
    int presses = 0;
    button->OnClick = [&](toolkit::TObject*) { ++presses; };
    ASSERT_TRUE(testing_support::showActive(dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button->isDefault());
    EXPECT_TRUE(dialog.isVisible());
}

TEST(Button, AnErrorInOnClickGoesToTheErrorBox) {
    QWidget window;
    // Declared after its parent and so destroyed before it; the other way round, the window would
    // delete a button that lives on the stack.
    TButton button(&window);
    button.setText(QStringLiteral("&Play"));
    button.OnClick = [](toolkit::TObject*) {
        throw toolkit::EListError("List index out of bounds (-1)");
    };
    ASSERT_TRUE(testing_support::showActive(window));
    EXPECT_TRUE(testing_support::isErrorBox(
        testing_support::errorBoxFor([&] { QTest::mouseClick(&button, Qt::LeftButton); }),
        "List index out of bounds (-1)"));
}

}  // namespace
