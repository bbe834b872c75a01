// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/Exception.h"
#include "toolkit/TListBox.h"

using testing_support::clickRow;
using testing_support::entriesOf;
using testing_support::messageRaisedBy;
using testing_support::showActive;
using toolkit::EListError;
using toolkit::TListBox;

namespace {

using Names = std::vector<std::string>;

/// A shown window with a button before the list in tab order, as in a form.
class ListBoxTest : public ::testing::Test {
  protected:
    // The button is created first because Qt's default tab order follows creation, which lets the
    // tests tab from it into the list. The window must be active for keyboard focus to work.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("before"), &window);
        list = new TListBox(&window);
        layout->addWidget(before);
        layout->addWidget(list);
        list->SetItemHeight(16);
        // Reads ItemIndex() inside the handler, so a test can tell that the new selection was in
        // place before OnClick ran.
        list->OnClick = [this](toolkit::TObject* sender) {
            ++clicks;
            EXPECT_EQ(sender, list);
            selectedWhenClicked = list->ItemIndex();
        };
        window.resize(200, 300);
        ASSERT_TRUE(showActive(window));
    }

    void AddAll(const Names& names) {
        for (const std::string& name : names) {
            list->Items()->Add(name);
        }
    }

    // Parent of the button and the list, which it deletes; the pointers below own nothing.
    QWidget window;
    QPushButton* before = nullptr;
    TListBox* list = nullptr;
    int clicks = 0;
    // Neither a row nor the -1 of no selection, so a handler that never ran can be told apart.
    int selectedWhenClicked = -2;
};

// With three entries the valid indexes are 0 to 2, so 3 is the first one past the end. The message
// carries the index as it was passed, and an empty list fails the same way.
TEST_F(ListBoxTest, StringsOutsideTheListFailsWithTheListIndexError) {
    AddAll({"a.mpg", "b.mpg", "c.mpg"});
    for (const int index : {-1, 3, 4, -2}) {
        EXPECT_EQ(messageRaisedBy<EListError>([&] { list->Items()->Strings(index); }),
                  "List index out of bounds (" + std::to_string(index) + ")");
    }
    TListBox empty(nullptr);
    EXPECT_EQ(messageRaisedBy<EListError>([&] { empty.Items()->Strings(-1); }),
              "List index out of bounds (-1)");
}

TEST_F(ListBoxTest, EntriesKeepTheirBytesAndTheOrderOfAdding) {
    // Includes a duplicate, an empty entry and bytes that are not valid UTF-8, which a plain round
    // trip through QString would not preserve. "b.mpg" before "A.mpg" shows that nothing is
    // sorted.
    const Names names{"b.mpg", "A.mpg", "b.mpg", "caf\xe9.mpg", "\xff\xfe", "-x.mpg", ""};
    AddAll(names);
    EXPECT_EQ(entriesOf(*list->Items()), names);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("b.mpg"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("A.mpg"));
}

TEST_F(ListBoxTest, AddLeavesTheSelectionAsItWas) {
    list->Items()->Add("a.mpg");
    EXPECT_EQ(list->ItemIndex(), -1);
    list->Items()->Add("b.mpg");
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(0);
    list->Items()->Add("c.mpg");
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->Items()->Count(), 3);
}

// The steps run on one shrinking list, so each starts from what the last one left. In the second,
// "d" at row 2 is selected and "a" at row 0 is removed: the selection is lost although its entry
// stays.
TEST_F(ListBoxTest, DeleteRemovesTheEntryAndLeavesNoneSelected) {
    AddAll({"a", "b", "c", "d"});
    struct Step {
        int select;
        int remove;
        Names after;
    };
    for (const Step& step :
         {Step{1, 1, {"a", "c", "d"}}, Step{2, 0, {"c", "d"}}, Step{1, 1, {"c"}}, Step{0, 0, {}}}) {
        list->SetItemIndex(step.select);
        ASSERT_EQ(list->ItemIndex(), step.select);
        list->Items()->Delete(step.remove);
        EXPECT_EQ(entriesOf(*list->Items()), step.after);
        EXPECT_EQ(list->ItemIndex(), -1) << "after deleting " << step.remove;
        EXPECT_TRUE(list->selectedItems().isEmpty());
    }
}

// Unlike Strings, Delete ignores a bad index without raising, and the selection stays too. On an
// empty list even -1, what ItemIndex() gives for no selection, is harmless.
TEST_F(ListBoxTest, DeleteOutsideTheListRemovesNothing) {
    AddAll({"a", "b"});
    list->SetItemIndex(1);
    for (const int index : {-1, 2, 100, -5}) {
        EXPECT_NO_THROW(list->Items()->Delete(index));
    }
    EXPECT_EQ(entriesOf(*list->Items()), (Names{"a", "b"}));
    EXPECT_EQ(list->ItemIndex(), 1);
    list->Items()->Clear();
    EXPECT_EQ(list->Items()->Count(), 0);
    EXPECT_NO_THROW(list->Items()->Delete(-1));
}

TEST_F(ListBoxTest, SetItemIndexSelectsOneEntryOrNone) {
    AddAll({"a", "b", "c"});
    list->SetItemIndex(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    list->SetItemIndex(0);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->selectedItems().size(), 1);
    for (const int index : {-1, 3}) {
        // Selects an entry again before each bad index, so the -1 below must come from that call.
        // An index past the end, here 3, clears the selection just as -1 does.
        list->SetItemIndex(1);
        list->SetItemIndex(index);
        EXPECT_EQ(list->ItemIndex(), -1) << index;
    }
}

TEST_F(ListBoxTest, TheUsersMouseSelectionRaisesOnClick) {
    AddAll({"a", "b", "c"});
    clickRow(*list, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedWhenClicked, 1);
    clickRow(*list, 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(selectedWhenClicked, 2);
    // Clicking the selected entry selects it again.
    clickRow(*list, 2);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(ListBoxTest, ClickingBelowTheEntriesSelectsNothingAndRaisesNothing) {
    AddAll({"a"});
    // Five pixels above the bottom of the viewport, far below the single row of 16 pixels.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(10, list->viewport()->height() - 5));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, TheUsersKeyboardSelectionRaisesOnClick) {
    AddAll({"a", "b", "c"});
    list->setFocus();
    // Gives the keys a known starting row. Being a change by the program it raises no OnClick, so
    // the first key press brings the count to 1.
    list->SetItemIndex(0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedWhenClicked, 1);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(selectedWhenClicked, 2);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(list->ItemIndex(), 1);
}

// OnClick is kept for the user's choices. Selecting, clearing, adding and deleting from code, even
// deleting the selected entry, leave the count at 0.
TEST_F(ListBoxTest, TheProgramsChangesRaiseNoOnClick) {
    AddAll({"a", "b", "c"});
    list->SetItemIndex(1);
    list->SetItemIndex(-1);
    list->SetItemIndex(2);
    list->Items()->Delete(2);  // Qt would select a neighbour of the deleted row
    list->Items()->Add("d");
    list->SetItemIndex(0);
    list->Items()->Delete(0);
    list->Items()->Clear();
    EXPECT_EQ(clicks, 0);
}

// Caret and selection are separate here: focus arriving by Tab may place the caret, but
// ItemIndex() stays -1 until the user chooses.
TEST_F(ListBoxTest, TabIntoTheListSelectsNothing) {
    AddAll({"a", "b"});
    before->setFocus();
    ASSERT_TRUE(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    // Space then selects the entry that has the focus frame, as the user's choice.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->ItemIndex(), list->currentRow());
    EXPECT_NE(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, AtMostOneEntryIsSelected) {
    AddAll({"a", "b", "c"});
    clickRow(*list, 0);
    // In a list with extended selection, Shift would select rows 0 to 2 and Control would add a
    // row to the selection. Here each click leaves one entry selected.
    clickRow(*list, 2, Qt::ShiftModifier);
    EXPECT_EQ(list->selectedItems().size(), 1);
    clickRow(*list, 1, Qt::ControlModifier);
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->ItemIndex(), 1);
}

// The height applies to rows that already exist, and rows touch without gaps: at 23 pixels, row 2
// starts at 46.
TEST_F(ListBoxTest, EveryRowIsAsHighAsSet) {
    AddAll({"a", "b", "c"});
    for (const int height : {16, 23}) {
        list->SetItemHeight(height);
        for (int row = 0; row < list->count(); ++row) {
            const QRect rect = list->visualItemRect(list->item(row));
            EXPECT_EQ(rect.height(), height) << "row " << row;
            EXPECT_EQ(rect.top(), row * height) << "row " << row;
        }
    }
}

}  // namespace

// Tabbing in puts the caret on the first entry without selecting it; every key that moves the
// caret then selects where it lands, the first entry included, as a list box does.
TEST_F(ListBoxTest, EveryCaretKeySelectsTheEntryItLandsOnAfterTabbingIn) {
    // A negative selected value means the landing row depends on the height of a page, so only a
    // lower bound is checked.
    struct Case {
        Qt::Key key;
        int selected;
    };
    // Home, Up and PageUp cannot move the caret from the first row, yet must still select it and
    // raise OnClick once.
    for (const Case& c :
         {Case{Qt::Key_Home, 0}, Case{Qt::Key_Up, 0}, Case{Qt::Key_PageUp, 0},
          Case{Qt::Key_Down, 1}, Case{Qt::Key_End, 39}, Case{Qt::Key_PageDown, -2}}) {
        // Named through QKeySequence: the text QTest::toString gives is the caller's to free.
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        // Refilling leaves no entry selected, and going back to the button makes the next Tab a
        // fresh entry into the list, so no case depends on the one before.
        list->Items()->Clear();
        AddAll(Names(40, "entry"));
        clicks = 0;
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus());
        ASSERT_EQ(list->ItemIndex(), -1);
        QTest::keyClick(list, c.key);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(list->ItemIndex(), list->currentRow());
        if (c.selected >= 0) {
            EXPECT_EQ(list->ItemIndex(), c.selected);
        } else {
            EXPECT_GT(list->ItemIndex(), 1);  // a page further, however high the page is
        }
        // The same key again where the caret cannot move changes nothing.
        if (c.key == Qt::Key_Home || c.key == Qt::Key_End) {
            // The entry is already selected and the caret is at its end of the list, so OnClick
            // stays at one call. A mouse click on a selected entry, by contrast, does raise it
            // again.
            QTest::keyClick(list, c.key);
            EXPECT_EQ(clicks, 1);
            EXPECT_EQ(list->ItemIndex(), c.selected);
        }
    }
}
