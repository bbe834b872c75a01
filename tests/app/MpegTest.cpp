// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <functional>
#include <iterator>

#include "support/HiddenFiles.h"
#include "support/QtText.h"
#include "support/app/MainWindow.h"
#include "toolkit/Events.h"
#include "toolkit/Exception.h"

using testing_support::toStdStrings;

namespace {

using Names = std::vector<std::string>;

// One row of the expected layout. Position and size are in unscaled design units and go through
// the form's Scaled before any comparison. The caption is what captionOf returns, so a control
// that is neither a button nor a label must have an empty one here.
struct ControlCase {
    const char* name;
    const char* className;
    int left, top, width, height;
    const char* caption;
    bool bold;
};

// Row order is part of the expectation: the layout test compares each row's position with the
// control's index among the form's children. A row put in the wrong place makes it and the rows it
// displaces fail.
const ControlCase controls[] = {
    {"Label1", "toolkit::TLabel", 304, 5, 33, 16, "Dest", true},
    {"Label2", "toolkit::TLabel", 304, 18, 35, 16, ".mpg", true},
    {"FileListBox1", "toolkit::TFileListBox", 152, 8, 145, 201, "", false},
    {"Button1", "toolkit::TButton", 368, 217, 75, 25, "&Exit", true},
    {"ListBox1", "toolkit::TListBox", 344, 35, 121, 129, "", false},
    {"Button2", "toolkit::TButton", 344, 192, 60, 25, "&Join", true},
    {"DriveComboBox1", "toolkit::TDriveComboBox", 8, 8, 137, 22, "", false},
    {"DirectoryListBox1", "toolkit::TDirectoryListBox", 8, 40, 137, 201, "", false},
    {"FilterComboBox1", "toolkit::TFilterComboBox", 152, 216, 145, 24, "", false},
    {"Button3", "toolkit::TButton", 304, 72, 33, 25, "-->", false},
    {"Button4", "toolkit::TButton", 304, 96, 33, 25, "<--", false},
    {"Edit1", "toolkit::TEdit", 344, 8, 121, 24, "", false},
    {"Button5", "toolkit::TButton", 404, 192, 60, 25, "&Play", true},
    {"ProgressBar1", "toolkit::TProgressBar", 344, 168, 121, 20, "", false},
};

// Buttons and labels share no base class with a text accessor, so each kind is tried in turn.
// Anything else, such as Edit1, gives a null string, which converts to "" and so matches the
// table's empty captions.
QString captionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return QString();
}

}  // namespace

TEST_F(MainWindow, HasItsFourteenControlsWhereTheLayoutPutsThem) {
    // Only direct children are wanted, because list and combo boxes have widgets of their own
    // inside them, which would upset both the indices and the final count.
    const QList<QWidget*> children = Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int expectedIndex = 0;
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = Form1->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), c.className);
        const int x = Form1->Scaled(c.left);
        const int y = Form1->Scaled(c.top);
        // Width and height are differences between scaled edges, not scaled lengths, and the two
        // can differ by a pixel. Were the scale 1.5 with halves rounded up, Button1 would run from
        // 217 to 242, scaled 326 to 363, and be 37 high, while scaling its height of 25 alone
        // would give 38.
        const QRect design(x, y, Form1->Scaled(c.left + c.width) - x,
                           Form1->Scaled(c.top + c.height) - y);
        // Only a label without word wrap gets the looser width check. A wrapping label falls
        // through to the exact comparison with all the other controls.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
            // A label grows with its text where the font here is wider than the design's.
            EXPECT_EQ(widget->geometry().topLeft(), design.topLeft());
            EXPECT_EQ(widget->height(), design.height());
            EXPECT_GE(widget->width(), std::max(design.width(), label->sizeHint().width()));
        } else {
            EXPECT_EQ(widget->geometry(), design);
        }
        EXPECT_EQ(captionOf(widget).toStdString(), c.caption);
        EXPECT_EQ(widget->font().bold(), c.bold);
        // Created, and so stacked and painted, in the layout's order.
        EXPECT_EQ(children.indexOf(widget), expectedIndex++);
    }
    // The loop proves only that the listed controls exist; the count catches an extra one that has
    // no row.
    EXPECT_EQ(children.size(), 14);
}

TEST_F(MainWindow, IsAFixedWindowAtItsPlaceWithoutAMaximiseBox) {
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Quillect"));
    EXPECT_EQ(Form1->size(), QSize(Form1->Scaled(471), Form1->Scaled(245)));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
    const Qt::WindowFlags flags = Form1->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Unlike the size above, the position is expected in plain pixels, without Scaled.
    EXPECT_EQ(Form1->pos(), QPoint(268, 191));
    EXPECT_FALSE(Form1->windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // The layout scales with its text: a design line of 16 pixels is the font's line here.
    EXPECT_NEAR(Form1->Scaled(16), QFontMetrics(Form1->font()).height(), 1);
}

// The window's icon is the program's picture where its own size is asked, and the render of the
// same bolt where another is (the task bar's, a title bar's, a large switcher's), not the
// picture scaled.
TEST_F(MainWindow, ItsIconIsThePictureAt48AndTheBoltsRenderAtOtherSizes) {
    const QIcon icon = Form1->windowIcon();
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        sizes << size.width();
    }
    std::sort(sizes.begin(), sizes.end());
    // The parentheses keep the commas in the braced list from being taken as separate macro
    // arguments. The sizes were sorted above, so the macro has to list them in ascending order.
    EXPECT_EQ(sizes, (QList<int>{QUILLECT_ICON_SIZES}));
    // Compared as the icon holds its pixels, premultiplied by their opacity.
    const auto atSize = [&](int size) {
        // The device pixel ratio is fixed at 1.0 so that the pixmap is measured in real pixels; on
        // a high-density screen a larger one could come back and never equal the file.
        return icon.pixmap(QSize(size, size), 1.0)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto read = [](const QString& file) {
        return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage picture = read(QStringLiteral(QUILLECT_ICON_XPM));
    // A file that cannot be read gives a null image of size 0 by 0, so this stops the test before
    // a meaningless comparison.
    ASSERT_EQ(picture.size(), QSize(48, 48));
    EXPECT_TRUE(atSize(48) == picture) << "not the picture at 48 by 48";
    // One size below the picture's 48 and one above it, so scaling in either direction would show.
    for (const int size : {16, 256}) {
        const QImage render =
            read(QStringLiteral(QUILLECT_ICON_RENDER_DIR "/quillect-%1.png").arg(size));
        ASSERT_EQ(render.size(), QSize(size, size));
        EXPECT_TRUE(atSize(size) == render) << "not the render at " << size << " by " << size;
    }
}

TEST_F(MainWindow, StartsEmptyWithJoinAndPlayDisabledAndTheFocusOnExit) {
    EXPECT_TRUE(Form1->Edit1->text().isEmpty());
    EXPECT_EQ(Form1->ListBox1->count(), 0);
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
    EXPECT_FALSE(Form1->Button2->isEnabled());
    EXPECT_FALSE(Form1->Button5->isEnabled());
    EXPECT_TRUE(Form1->Button1->isEnabled());
    EXPECT_TRUE(Form1->Button3->isEnabled());
    EXPECT_TRUE(Form1->Button4->isEnabled());
    EXPECT_EQ(Form1->ProgressBar1->Min(), 0);
    EXPECT_EQ(Form1->ProgressBar1->Max(), 100);
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    EXPECT_FALSE(Form1->ProgressBar1->isTextVisible());
    // Other tests start from this focus: the Tab walk counts its steps from Button1, and ExitKeys
    // sends its keys there.
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1);
    EXPECT_EQ(Form1->FilterComboBox1->currentText(), QStringLiteral("Mpeg files"));
    EXPECT_EQ(Form1->FileListBox1->Mask(), "*.mpg;*.mpeg");
    EXPECT_EQ(Form1->FileListBox1->Directory(), folder.path());
    EXPECT_EQ(Form1->DirectoryListBox1->Directory(), folder.path());
}

TEST_F(MainWindow, ListsTheLaunchFoldersMpegFilesSortedWithNoneSelected) {
    // Both this folder and the hidden file have names that match the mask, yet neither may appear
    // in the list.
    folder.makeFolder("folder.mpg");
    testing_support::writeHiddenFile(folder, "hidden.mpg", "");
    restartWith({{"b.mpg", ""},
                 {"A.MPG", ""},
                 {"c.mpeg", ""},
                 {"notes.txt", ""},
                 {"a.mpg.txt", ""},
                 {"Ba.mpg", ""}});
    // Matching and sorting both ignore case. "A.MPG" passes the mask, and "b.mpg" comes before
    // "Ba.mpg" because the dot sorts before "a"; a case-sensitive sort would put "Ba.mpg" first.
    // "a.mpg.txt" is left out because the mask has to match the end of the name.
    EXPECT_EQ(toStdStrings(texts(Form1->FileListBox1)),
              (Names{"A.MPG", "b.mpg", "Ba.mpg", "c.mpeg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
}

TEST_F(MainWindow, TabVisitsTheControlsInOrderSkippingDisabledOnes) {
    // keyClick delivers to the widget it is given, so the focused widget is looked up again for
    // every key press. The name is recorded after the move, so the starting control is listed only
    // if the walk comes back to it.
    auto visit = [](int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    // Nine steps are one full cycle with Button2 and Button5 disabled, ending on Button1 where it
    // began. The eleven-step cycle below therefore starts from the same place.
    EXPECT_EQ(toStdStrings(visit(9)),
              (Names{"DirectoryListBox1", "FileListBox1", "ListBox1", "DriveComboBox1",
                     "FilterComboBox1", "Button3", "Button4", "Edit1", "Button1"}));
    Form1->Button2->setEnabled(true);
    Form1->Button5->setEnabled(true);
    EXPECT_EQ(toStdStrings(visit(11)),
              (Names{"DirectoryListBox1", "FileListBox1", "ListBox1", "Button2", "DriveComboBox1",
                     "FilterComboBox1", "Button3", "Button4", "Edit1", "Button5", "Button1"}));
    // Focus is back on Button1, so one step backwards must reach Button5, which now comes just
    // before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button5);
}

TEST_F(MainWindow, EscapeClosesNothing) {
    // A key goes to the focused control first and on to its parents only if that control ignores
    // it, so Escape is tried from a button, an edit and a list.
    for (QWidget* target :
         {static_cast<QWidget*>(Form1->Button1), static_cast<QWidget*>(Form1->Edit1),
          static_cast<QWidget*>(Form1->ListBox1)}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(Form1->isVisible());
    }
}

// Adds a key code to the window fixture. Each key runs as a test of its own with a new fixture,
// which it needs because a successful press hides the form.
class ExitKeys : public MainWindow, public ::testing::WithParamInterface<int> {};

TEST_P(ExitKeys, PressTheFocusedExitButton) {
    ASSERT_EQ(QApplication::focusWidget(), Form1->Button1);
    QTest::keyClick(Form1->Button1, static_cast<Qt::Key>(GetParam()));
    EXPECT_FALSE(Form1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitKeys,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space));

TEST_F(MainWindow, AcceleratorsPressOnlyEnabledButtons) {
    folder.writeFile("a.mpg", "A");
    testing_support::ModalBox box(QStringLiteral("No"));
    QTest::keyClick(Form1, Qt::Key_J, Qt::AltModifier);
    QTest::keyClick(Form1, Qt::Key_P, Qt::AltModifier);
    // Runs the event loop for a moment, so that a late reaction to either key has time to show
    // before the checks that nothing happened.
    QTest::qWait(50);
    EXPECT_FALSE(box.seen().shown);
    EXPECT_TRUE(opened.urls.isEmpty());
    // Exit comes last because it hides the form. It also shows that Alt keys sent to the form do
    // reach its buttons, so the silence of Join and Play is due to their being disabled.
    QTest::keyClick(Form1, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindow, AltJJoinsOnceEnabled) {
    typeDestination("out");
    QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    // The box helper has to exist before the key is sent, because the prompt opens during the key
    // press. The check that it was shown follows with no wait in between.
    testing_support::ModalBox box(QStringLiteral("No"));
    QTest::keyClick(Form1, Qt::Key_J, Qt::AltModifier);
    EXPECT_TRUE(box.seen().shown);
    // The destination was typed as "out"; the extension is added by the program.
    EXPECT_EQ(folder.readFile("out.mpg"), "");
}

TEST_F(MainWindow, TheCloseBoxEndsTheProgramLikeExit) {
    // close() returns true only if the window accepted the close event.
    EXPECT_TRUE(Form1->close());
    EXPECT_FALSE(Form1->isVisible());
}

// What a screen reader finds, read as it reads it: through Qt's accessibility interfaces,
// walking down from the application object.
namespace {

struct AccessibleCase {
    const char* control;
    QAccessible::Role role;
    const char* said;         // what the screen reader says the control is
    const char* accelerator;  // the key it announces with a button's name
};

// Rows are looked up by object name, so their order does not matter here, but no two may have the
// same spoken text, since the test requires all of them to differ.
const AccessibleCase accessibleControls[] = {
    {"Label1", QAccessible::StaticText, "Dest", ""},
    {"Label2", QAccessible::StaticText, ".mpg", ""},
    {"FileListBox1", QAccessible::List, "Files in this folder", ""},
    {"Button1", QAccessible::Button, "Exit", "Alt+E"},
    {"ListBox1", QAccessible::List, "Files to join", ""},
    {"Button2", QAccessible::Button, "Join", "Alt+J"},
    {"DriveComboBox1", QAccessible::ComboBox, "Drive", ""},
    {"DirectoryListBox1", QAccessible::List, "Folders", ""},
    {"FilterComboBox1", QAccessible::ComboBox, "File type", ""},
    {"Button3", QAccessible::Button, "Add to the join list", ""},
    {"Button4", QAccessible::Button, "Remove from the join list", ""},
    {"Edit1", QAccessible::EditableText, "Destination name", ""},
    {"Button5", QAccessible::Button, "Play", "Alt+P"},
    {"ProgressBar1", QAccessible::ProgressBar, "Join progress", ""},
};

// On Linux Qt names a pick-only combo box by its entry, and what it is for goes in its
// description, which the screen reader reads after the name; on Windows its name says it.
QString saidOf(QAccessibleInterface* control) {
    if (control->role() == QAccessible::ComboBox &&
        control->text(QAccessible::Name) == control->text(QAccessible::Value)) {
        return control->text(QAccessible::Description);
    }
    return control->text(QAccessible::Name);
}

// Every interface below `root`, depth first, as an assistive tool walks the tree.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            visit(child);
            walk(child, visit);
        }
    }
}

// Returns the first match in walk order, or null if there is none. The walk continues after a
// match, hence the check on found. An interface need not have an object behind it, as with list
// entries, so that is checked before the name is read.
QAccessibleInterface* findInTree(QAccessibleInterface* root, const char* objectName) {
    QAccessibleInterface* found = nullptr;
    walk(root, [&](QAccessibleInterface* node) {
        if (found == nullptr && node->object() != nullptr &&
            node->object()->objectName() == QString::fromUtf8(objectName)) {
            found = node;
        }
    });
    return found;
}

QAccessibleInterface* applicationInterface() {
    return QAccessible::queryAccessibleInterface(QApplication::instance());
}

// The dialog a screen reader would announce now: a visible top-level dialog or alert.
QAccessibleInterface* openDialog() {
    QAccessibleInterface* application = applicationInterface();
    for (int i = 0; i < application->childCount(); ++i) {
        QAccessibleInterface* window = application->child(i);
        if (window == nullptr || window->state().invisible) {
            continue;
        }
        if (window->role() == QAccessible::AlertMessage || window->role() == QAccessible::Dialog) {
            return window;
        }
    }
    return nullptr;
}

// What a dialog says beside its title: the names of its texts and of its buttons, in tree order.
struct DialogRead {
    bool found = false;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    QStringList buttons;
};

// Has to run while the dialog is open; otherwise the result is empty with found false. The walk
// starts below the dialog, so its title is kept in name and does not turn up among the texts.
DialogRead readDialog() {
    DialogRead read;
    QAccessibleInterface* dialog = openDialog();
    if (dialog == nullptr) {
        return read;
    }
    read.found = true;
    read.role = dialog->role();
    read.name = dialog->text(QAccessible::Name);
    walk(dialog, [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        // Texts without a name are dropped since nothing would be read out for them. Buttons are
        // filtered by visibility instead, so a visible button without a name still appears and
        // fails the comparison.
        if (node->role() == QAccessible::StaticText && !name.isEmpty()) {
            read.texts << name;
        } else if (node->role() == QAccessible::Button && !node->state().invisible) {
            read.buttons << name;
        }
    });
    return read;
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, not the
// calling test. The dialog must hold exactly one text, so an additional message fails as well.
void expectAnnouncedAsDialog(const DialogRead& read, const std::string& title,
                             const std::string& text, const Names& buttons) {
    ASSERT_TRUE(read.found) << "no dialog in the accessibility tree";
    EXPECT_TRUE(read.role == QAccessible::AlertMessage || read.role == QAccessible::Dialog)
        << read.role;
    EXPECT_EQ(read.name.toStdString(), title);
    EXPECT_EQ(toStdStrings(read.texts), Names{text});
    EXPECT_EQ(toStdStrings(read.buttons), buttons);
}

}  // namespace

TEST_F(MainWindow, EveryControlHasANameAScreenReaderReadsOut) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Quillect"));
    QStringList said;
    for (const AccessibleCase& c : accessibleControls) {
        SCOPED_TRACE(c.control);
        // The control is searched for from the window instead of being queried directly, which
        // proves that a screen reader can get to it by walking the tree.
        QAccessibleInterface* control = findInTree(window, c.control);
        ASSERT_NE(control, nullptr) << "not reachable from the window";
        EXPECT_EQ(control->role(), c.role);
        EXPECT_EQ(saidOf(control).toStdString(), c.said);
        // Only buttons have their accelerator compared. For Button3 and Button4 the empty entry is
        // a real expectation: no key may be announced.
        if (c.role == QAccessible::Button) {
            EXPECT_EQ(control->text(QAccessible::Accelerator).toStdString(), c.accelerator);
        }
        said << saidOf(control);
    }
    // The controls can be told apart: no two are read out alike.
    said.removeDuplicates();
    EXPECT_EQ(said.size(), static_cast<qsizetype>(std::size(accessibleControls)));
}

TEST_F(MainWindow, TheArrowButtonsAreNamedForWhatTheyDoButKeepTheirCaptions) {
    struct Case {
        QAbstractButton* button;
        const char* caption;
        const char* name;
    };
    // The spoken name is set apart from the visible text, so both are checked: changing the
    // caption to improve the name, or the reverse, fails here.
    for (const Case& c : {Case{Form1->Button3, "-->", "Add to the join list"},
                          Case{Form1->Button4, "<--", "Remove from the join list"}}) {
        EXPECT_EQ(c.button->text().toStdString(), c.caption);
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(c.button)->text(QAccessible::Name).toStdString(),
            c.name);
    }
}

TEST_F(MainWindow, TheListsAndSelectorsReadTheirEntries) {
    restartWith({{"a.mpg", "A"}, {"b.mpeg", "B"}});
    // Puts b.mpeg in the join list. The cases below expect it in FileListBox1 too, so adding a
    // file must not take it out of the folder's list.
    addFile("b.mpeg");
    struct Case {
        const char* control;
        const char* entry;
    };
    for (const Case& c : {Case{"FileListBox1", "b.mpeg"}, Case{"ListBox1", "b.mpeg"},
                          Case{"FilterComboBox1", "Mpeg files"}}) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* control =
            findInTree(QAccessible::queryAccessibleInterface(Form1), c.control);
        ASSERT_NE(control, nullptr);
        QStringList entries;
        // Entries may lie several levels below the control, as in a combo box whose list is a
        // child of its own, so the whole subtree is searched.
        walk(control, [&](QAccessibleInterface* node) {
            if (node->role() == QAccessible::ListItem) {
                entries << node->text(QAccessible::Name);
            }
        });
        EXPECT_TRUE(entries.contains(QString::fromUtf8(c.entry)))
            << entries.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(MainWindow, TheCompletionPromptIsAnnouncedAsADialogWithItsQuestion) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("clip");
    DialogRead read;
    testing_support::ModalBox box(QStringLiteral("No"));
    // The dialog can be read only from inside this callback, since by the time the click below
    // returns, the prompt has been answered and closed.
    box.whileOpen([&] { read = readDialog(); });
    click(Form1->Button2);
    ASSERT_TRUE(box.seen().shown);
    expectAnnouncedAsDialog(read, "Confirm", "Files Merged as clip.mpg. View Result?",
                            {"Yes", "No"});
    EXPECT_EQ(openDialog(), nullptr);  // gone from the tree once answered
}

TEST_F(MainWindow, TheErrorBoxIsAnnouncedAsADialogWithTheError) {
    DialogRead read;
    testing_support::ModalBox box(QStringLiteral("OK"));
    box.whileOpen([&] { read = readDialog(); });
    // The handler throws, and RaiseEvent is expected to turn the exception into the error box
    // instead of letting it reach the test. Code 2 must come out as "File not found." in the box.
    toolkit::RaiseEvent([](toolkit::TObject*) { throw toolkit::EInOutError(2); }, Form1->Button1);
    ASSERT_TRUE(box.seen().shown);
    expectAnnouncedAsDialog(read, errorBoxTitle(), "File not found.", {"OK"});
}
