/*
 * Checks the main window and its message boxes through the accessibility tree instead of through
 * the widgets. The helpers walk that tree depth first: findInTree locates a control by its object
 * name, while readDialog copies what an open dialog exposes into plain strings. The tests compare
 * these with the controls table or with the expected dialog texts. Dialogs have to be read while
 * they are open, so those tests register the reading as a callback before they trigger the box.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <functional>
#include <iterator>

#include "support/app/MainWindow.h"
#include "toolkit/Events.h"
#include "toolkit/Exception.h"

// What a screen reader finds, read as it reads it: through Qt's accessibility interfaces,
// walking down from the application object.
namespace {

// One expected row per control: the object name used to find it, then what the tree must report
// for it. The accelerator is compared for buttons only, so its empty string in other rows checks
// nothing.
struct ControlCase {
    const char* control;
    QAccessible::Role role;
    QString said;         // what the screen reader says the control is
    QString accelerator;  // the key it announces with a button's name
};

// The last test step on this table requires the spoken texts to be distinct, so a new row needs a
// wording of its own. The two arrow buttons expect an empty accelerator, and that is checked.
const ControlCase controls[] = {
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
// description, which the screen reader reads after the name.
QString saidOf(QAccessibleInterface* control) {
    if (control->role() == QAccessible::ComboBox) {
        // Confirms that the name really is the current entry before the description is used in its
        // place. This must be an EXPECT: a fatal assertion returns without a value, which does not
        // compile in a function that returns a QString.
        EXPECT_EQ(control->text(QAccessible::Name), control->text(QAccessible::Value));
        return control->text(QAccessible::Description);
    }
    return control->text(QAccessible::Name);
}

// Every interface below `root`, depth first, as an assistive tool walks the tree.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        // A child index may yield no interface, so null children are skipped along with whatever
        // would be below them.
        if (QAccessibleInterface* child = root->child(i)) {
            visit(child);
            walk(child, visit);
        }
    }
}

QAccessibleInterface* findInTree(QAccessibleInterface* root, const QString& objectName) {
    QAccessibleInterface* found = nullptr;
    walk(root, [&](QAccessibleInterface* node) {
        // The walk cannot be stopped early, so the null test on found keeps the first match in
        // depth-first order. Nodes without a QObject behind them, which item entries may be,
        // cannot be matched by object name.
        if (found == nullptr && node->object() != nullptr &&
            node->object()->objectName() == objectName) {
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
        // A dialog that is hidden but not yet destroyed can still be a child of the application,
        // so invisible windows do not count as open.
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
    // Holds copies rather than interface pointers, since the dialog and its interfaces may be gone
    // by the time the test compares them.
    bool found = false;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    QStringList buttons;
};

DialogRead readDialog() {
    DialogRead read;
    QAccessibleInterface* dialog = openDialog();
    // Returns with found still false, which expectAnnouncedAsDialog turns into a failure with its
    // own message.
    if (dialog == nullptr) {
        return read;
    }
    read.found = true;
    read.role = dialog->role();
    read.name = dialog->text(QAccessible::Name);
    walk(dialog, [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        // Texts with an empty name are left out, because expectAnnouncedAsDialog wants exactly one
        // text and a nameless label would make two.
        if (node->role() == QAccessible::StaticText && !name.isEmpty()) {
            read.texts << name;
        } else if (node->role() == QAccessible::Button && !node->state().invisible) {
            read.buttons << name;
        }
    });
    return read;
}

void expectAnnouncedAsDialog(const DialogRead& read, const QString& title, const QString& text,
                             const QStringList& buttons) {
    // A fatal failure leaves only this helper; the calling test carries on after it.
    ASSERT_TRUE(read.found) << "no dialog in the accessibility tree";
    EXPECT_TRUE(read.role == QAccessible::AlertMessage || read.role == QAccessible::Dialog)
        << read.role;
    EXPECT_EQ(read.name, title);
    // Compares the whole list, so an additional named text in the dialog fails too.
    EXPECT_EQ(read.texts, QStringList{text});
    EXPECT_EQ(read.buttons, buttons);
}

}  // namespace

TEST_F(MainWindow, EveryControlHasANameAScreenReaderReadsOut) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Quillect");
    QStringList said;
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.control);
        // The search starts at the window, so this also proves that the control can be reached by
        // walking down from it.
        QAccessibleInterface* control = findInTree(window, c.control);
        ASSERT_NE(control, nullptr) << "not reachable from the window";
        EXPECT_EQ(control->role(), c.role);
        EXPECT_EQ(saidOf(control), c.said);
        if (c.role == QAccessible::Button) {
            EXPECT_EQ(control->text(QAccessible::Accelerator), c.accelerator);
        }
        said << saidOf(control);
    }
    // The controls can be told apart: no two are read out alike.
    said.removeDuplicates();
    // Duplicates were removed just before, so two controls read out alike leave 13 texts for the
    // 14 rows and fail here.
    EXPECT_EQ(said.size(), static_cast<qsizetype>(std::size(controls)));
}

TEST_F(MainWindow, TheArrowButtonsAreNamedForWhatTheyDoButKeepTheirCaptions) {
    struct Case {
        QAbstractButton* button;
        QString caption, name;
    };
    for (const Case& c : {Case{Form1->Button3, "-->", "Add to the join list"},
                          Case{Form1->Button4, "<--", "Remove from the join list"}}) {
        // The caption and the accessible name are checked side by side, so that setting one in
        // place of the other is noticed.
        EXPECT_EQ(c.button->text(), c.caption);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.button)->text(QAccessible::Name), c.name);
    }
}

TEST_F(MainWindow, TheListsAndSelectorsReadTheirEntries) {
    restartWith({{"a.mpg", "A"}, {"b.mpeg", "B"}});
    // Puts the file into the join list, which would otherwise have no entry to read.
    addFile("b.mpeg");
    struct Case {
        const char* control;
        QString entry;
    };
    for (const Case& c : {Case{"FileListBox1", "b.mpeg"}, Case{"ListBox1", "b.mpeg"},
                          Case{"FilterComboBox1", "Mpeg files"}}) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* control =
            findInTree(QAccessible::queryAccessibleInterface(Form1), c.control);
        ASSERT_NE(control, nullptr);
        QStringList entries;
        walk(control, [&](QAccessibleInterface* node) {
            if (node->role() == QAccessible::ListItem) {
                entries << node->text(QAccessible::Name);
            }
        });
        // Asks only that the entry is among those found, so other entries may be listed as well.
        EXPECT_TRUE(entries.contains(c.entry)) << entries.join(", ").toStdString();
    }
}

TEST_F(MainWindow, TheCompletionPromptIsAnnouncedAsADialogWithItsQuestion) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("clip");
    DialogRead read;
    testing_support::ModalBox box(QStringLiteral("No"));
    // Must be set before the click: the box opens and is answered inside click(), and readDialog
    // finds nothing afterwards.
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
    // The exception thrown in the handler does not reach the test; RaiseEvent turns it into the
    // error box, and code 2 must read as "File not found."
    toolkit::RaiseEvent([](TObject*) { throw toolkit::EInOutError(2); }, Form1->Button1);
    ASSERT_TRUE(box.seen().shown);
    expectAnnouncedAsDialog(read, QString::fromStdString(errorBoxTitle()), "File not found.",
                            {"OK"});
}
