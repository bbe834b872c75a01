// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>
#include <functional>

#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TEdit.h"

using toolkit::TEdit;

namespace {

// Checks that a TEdit raises OnChange once for each change the user makes, and not for text set by
// the program. An EditCase brings the edit into a starting state with prepare, then changes it
// with act. The test attaches its handler between the two, so that what prepare does is not
// counted, and compares the number of changes and the final text.
struct EditCase {
    const char* name;
    std::function<void(TEdit&)> prepare;  // before counting
    std::function<void(TEdit&)> act;
    int changes;
    std::string text;
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

/// Types each character as a key press that carries it; QTest's own typing knows ASCII only.
void Type(TEdit& edit, const char* text) {
    // Goes by QChar: "été" is five bytes but three key presses. A character beyond U+FFFF would be
    // sent as two halves.
    for (const QChar c : QString::fromUtf8(text)) {
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The standard key stands for the platform's own shortcut, so that the cases hold on systems with
// different ones.
void Press(TEdit& edit, QKeySequence::StandardKey key) {
    QTest::keySequence(&edit, QKeySequence(key));
}

class EditChangeTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditChangeTest, OnChangeFollowsEachChangeByTheUserOnly) {
    const EditCase& c = GetParam();
    QWidget window;
    TEdit edit(&window);
    ASSERT_TRUE(testing_support::showActive(window));
    edit.setFocus();
    c.prepare(edit);
    int changes = 0;
    std::string seen;
    edit.OnChange = [&](toolkit::TObject* sender) {
        ++changes;
        EXPECT_EQ(sender, &edit);
        // Read inside the handler, to show that the new text is already in place when OnChange
        // runs.
        seen = edit.TextBytes();
    };
    c.act(edit);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(edit.TextBytes(), c.text);
    // With no change, seen stays empty and cannot be compared: "CutWithoutSelection" ends with
    // "abc" and no call.
    if (c.changes > 0) {
        EXPECT_EQ(seen, c.text) << "OnChange ran before the text changed";
    }
}

const auto nothing = [](TEdit&) {};
const auto typedAbc = [](TEdit& edit) { Type(edit, "abc"); };

// Three typed letters are three changes, but one Undo takes them all back as a single change, and
// one Redo returns them as one.
INSTANTIATE_TEST_SUITE_P(
    UserEdits, EditChangeTest,
    ::testing::Values(EditCase{"Typing", nothing, typedAbc, 3, "abc"},
                      EditCase{"TypingNonAscii", nothing, [](TEdit& e) { Type(e, "été"); }, 3,
                               "\xc3\xa9t\xc3\xa9"},
                      EditCase{"TypingBlanks", nothing, [](TEdit& e) { Type(e, "  "); }, 2, "  "},
                      EditCase{"Backspace", typedAbc,
                               [](TEdit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }, 1, "ab"},
                      EditCase{"Delete", typedAbc,
                               [](TEdit& e) {
                                   // Typing leaves the cursor at the end, where Delete has nothing
                                   // to remove.
                                   QTest::keyClick(&e, Qt::Key_Home);
                                   QTest::keyClick(&e, Qt::Key_Delete);
                               },
                               1, "bc"},
                      EditCase{"BackspaceOnEmptyText", nothing,
                               [](TEdit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }, 0, ""},
                      EditCase{"Cut", typedAbc,
                               [](TEdit& e) {
                                   // Selecting changes no text, so the two shortcuts together
                                   // count as one change.
                                   Press(e, QKeySequence::SelectAll);
                                   Press(e, QKeySequence::Cut);
                               },
                               1, ""},
                      EditCase{"CutWithoutSelection", typedAbc,
                               [](TEdit& e) { Press(e, QKeySequence::Cut); }, 0, "abc"},
                      EditCase{"Paste", typedAbc,
                               [](TEdit& e) {
                                   QApplication::clipboard()->setText(QStringLiteral("xyz"));
                                   Press(e, QKeySequence::Paste);
                               },
                               1, "abcxyz"},
                      EditCase{"Undo", typedAbc, [](TEdit& e) { Press(e, QKeySequence::Undo); }, 1,
                               ""},
                      EditCase{"Redo",
                               [](TEdit& e) {
                                   // Undo belongs to the preparation: its own change goes
                                   // uncounted, and Redo has something to bring back.
                                   Type(e, "abc");
                                   Press(e, QKeySequence::Undo);
                               },
                               [](TEdit& e) { Press(e, QKeySequence::Redo); }, 1, "abc"},
                      EditCase{"ProgramSetsText", nothing,
                               [](TEdit& e) {
                                   // The text changes three times here, each time by a call of the
                                   // program, so none is reported.
                                   e.setText(QStringLiteral("set"));
                                   e.clear();
                                   e.setText(QStringLiteral("again"));
                               },
                               0, "again"}),
    [](const auto& info) { return std::string(info.param.name); });

// A QLineEdit takes 32767 characters unless told otherwise, so 100000 would come back cut if such
// a limit held. The key press then shows that the user can still add to a text of that length.
TEST(Edit, TextHasNoLengthLimit) {
    TEdit edit(nullptr);
    const std::string longText(100000, 'x');
    edit.setText(QString::fromStdString(longText));
    EXPECT_EQ(edit.TextBytes(), longText);
    edit.setCursorPosition(static_cast<int>(longText.size()));
    QTest::keyClick(&edit, Qt::Key_Y);
    EXPECT_EQ(edit.TextBytes().size(), longText.size() + 1);
}

}  // namespace
