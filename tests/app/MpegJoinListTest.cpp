// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "support/QtText.h"
#include "support/app/MainWindow.h"
#include "support/toolkit/MessageBoxes.h"

using Names = std::vector<std::string>;

class JoinList : public MainWindow {
  protected:
    // The files must exist before MainWindow::SetUp starts the window, which lists the folder as
    // it starts.
    void SetUp() override {
        folder.writeFile("a.mpg", "A");
        folder.writeFile("b.mpg", "B");
        MainWindow::SetUp();
    }

    // Button2 is Join and Button5 is Play; the tests press Button3 to add and Button4 to remove.
    bool joinEnabled() const { return Form1->Button2->isEnabled(); }
    bool playEnabled() const { return Form1->Button5->isEnabled(); }
    Names entries() const { return testing_support::toStdStrings(texts(Form1->ListBox1)); }
};

TEST_F(JoinList, AddAppendsTheSelectedFileAndEnablesJoinOnlyWithADestination) {
    addFile("a.mpg");
    EXPECT_EQ(entries(), Names{"a.mpg"});
    EXPECT_FALSE(joinEnabled());  // no destination name yet
    click(Form1->Button3);        // the file list keeps its selection: the same name again
    EXPECT_EQ(entries(), (Names{"a.mpg", "a.mpg"}));
    typeDestination("x");
    EXPECT_TRUE(joinEnabled());
    EXPECT_FALSE(playEnabled());
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);  // adding selects nothing
}

// Add decides by the destination name alone, even when there was nothing to add, whereas typing
// also looks at whether the list has entries. Setting the button from both conditions everywhere
// would break this test.
TEST_F(JoinList, AddWithoutASelectedFileEnablesJoinForAnEmptyList) {
    typeDestination("x");
    EXPECT_FALSE(joinEnabled());  // typing with an empty list enables nothing
    click(Form1->Button3);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(joinEnabled());
}

// The name goes from "x" to empty, to a blank and by undo to empty again, and Join goes off, on
// and off with it. Undo changes the text without a typed character, so the rule has to hang on the
// text and not on the keys.
TEST_F(JoinList, EditingTheDestinationFollowsTheRules) {
    addFile("a.mpg");
    typeDestination("x");
    ASSERT_TRUE(joinEnabled());
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    EXPECT_FALSE(joinEnabled());  // empty name, even with entries
    typeDestination(" ");
    EXPECT_TRUE(joinEnabled());                                     // blanks count as a name
    QTest::keyClick(Form1->Edit1, Qt::Key_Z, Qt::ControlModifier);  // undo
    EXPECT_TRUE(Form1->Edit1->text().isEmpty());
    EXPECT_FALSE(joinEnabled());
}

// Starts from the list a, b: removing entry 0 leaves b and no selection, a second Remove does
// nothing, and the removal of b then empties the list and turns Join off.
TEST_F(JoinList, RemoveDeletesTheSelectedEntryAndDisablesJoinWhenTheListEmpties) {
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("x");
    selectJoinEntry(0);
    EXPECT_TRUE(playEnabled());
    click(Form1->Button4);
    EXPECT_EQ(entries(), Names{"b.mpg"});
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(joinEnabled());
    click(Form1->Button4);  // nothing selected after a removal: removes nothing
    EXPECT_EQ(entries(), Names{"b.mpg"});
    selectJoinEntry(0);
    click(Form1->Button4);
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(joinEnabled());
    EXPECT_TRUE(playEnabled());  // Play stays enabled for good
}

// The counterpart of adding nothing: Remove looks at the list even when it removes nothing, so an
// empty list turns Join off although the name is still there.
TEST_F(JoinList, RemovingWithAnEmptyListDisablesJoin) {
    typeDestination("x");
    click(Form1->Button3);
    ASSERT_TRUE(joinEnabled());
    click(Form1->Button4);
    EXPECT_FALSE(joinEnabled());
}

TEST_F(JoinList, SelectingAnEntryByKeyboardEnablesPlay) {
    addFile("a.mpg");
    addFile("b.mpg");
    Form1->ListBox1->setFocus();
    EXPECT_FALSE(playEnabled());
    QTest::keyClick(Form1->ListBox1, Qt::Key_Down);
    EXPECT_TRUE(playEnabled());
    // Which row the first Down key selects is left open; Play needs just a selection.
    EXPECT_GE(Form1->ListBox1->ItemIndex(), 0);
}

// Tabbing into a list puts its caret on the first entry without selecting it; Home then
// selects that entry, so a keyboard user can add the first file and play the first entry.
TEST_F(JoinList, AKeyboardUserPicksTheFirstEntriesWithHomeAfterTabbingIn) {
    // Presses Tab until the control has the focus. The bound of 20 turns a control outside the tab
    // order into a failed assertion instead of an endless loop; a control that has the focus
    // already costs no press.
    const auto tabTo = [](QWidget* control) {
        for (int presses = 0; presses < 20 && QApplication::focusWidget() != control; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return QApplication::focusWidget() == control;
    };
    ASSERT_TRUE(tabTo(Form1->FileListBox1));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    QTest::keyClick(Form1->FileListBox1, Qt::Key_Home);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    ASSERT_TRUE(tabTo(Form1->Button3));
    QTest::keyClick(Form1->Button3, Qt::Key_Space);
    EXPECT_EQ(entries(), Names{"a.mpg"});

    ASSERT_TRUE(tabTo(Form1->ListBox1));
    EXPECT_FALSE(playEnabled());
    QTest::keyClick(Form1->ListBox1, Qt::Key_Home);
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), 0);
    EXPECT_TRUE(playEnabled());
}

TEST_F(JoinList, SelectingAFileEnablesNothing) {
    typeDestination("x");
    pickFile("a.mpg");
    EXPECT_FALSE(joinEnabled());
    EXPECT_FALSE(playEnabled());
    EXPECT_TRUE(entries().empty());
}

TEST_F(JoinList, PlayOpensTheSelectedEntryEachTimeItIsPressed) {
    addFile("a.mpg");
    addFile("b.mpg");
    selectJoinEntry(1);
    click(Form1->Button5);
    click(Form1->Button5);
    const QUrl expected = QUrl::fromLocalFile(QString::fromStdString(folder.path() + "/b.mpg"));
    // Two presses give two equal entries: nothing is remembered from the first.
    EXPECT_EQ(opened.urls, (QList<QUrl>{expected, expected}));
}

TEST_F(JoinList, PlayWithoutASelectionReportsTheListIndexError) {
    addFile("a.mpg");
    selectJoinEntry(0);
    click(Form1->Button4);  // removes the selected entry; Play stays enabled
    ASSERT_TRUE(playEnabled());
    // Removing cleared the selection, so Play runs with index -1, and the error names that index
    // instead of opening a file.
    EXPECT_TRUE(
        testing_support::isErrorBox(testing_support::errorBoxFor([&] { click(Form1->Button5); }),
                                    "List index out of bounds (-1)"));
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(playEnabled());
    EXPECT_TRUE(entries().empty());
}

TEST_F(JoinList, JoiningChangesNeitherTheListNorTheButtons) {
    addFile("a.mpg");
    typeDestination("x");
    selectJoinEntry(0);
    // The file list loses its selection in a join, but the join list keeps its own, so Join and
    // Play can be pressed again at once.
    join();
    EXPECT_EQ(entries(), Names{"a.mpg"});
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), 0);
    EXPECT_TRUE(joinEnabled());
    EXPECT_TRUE(playEnabled());
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("x"));
}
