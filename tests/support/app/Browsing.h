// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/Drives.h"
#include "support/Folders.h"
#include "support/app/MainWindow.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/WidgetTesting.h"

// The window's browser, shared by its cases that hold on any system and those of one system
// alone.

enum class Opening { DoubleClick, EnterKey };

inline void PrintTo(Opening how, std::ostream* out) {
    *out << (how == Opening::DoubleClick ? "double click" : "Enter");
}

// The window started in a fresh folder that holds MPEG files and sub-folders:
//
//   a.mpg  clips/{a.mpg b.mpg notes.txt 2024/}  other/{a.mpg b.mpg}  usb/{u.mpg sub/}
class Browsing : public MainWindow {
  public:
    using Names = std::vector<std::string>;

    void SetUp() override {
        stop();
        makeTree();
        start();
    }

    void makeTree() {
        folder.writeFile("a.mpg", "top ");
        folder.makeFolder("clips/2024");
        folder.writeFile("clips/a.mpg", "clips-a ");
        folder.writeFile("clips/b.mpg", "clips-b ");
        folder.writeFile("clips/notes.txt", "");
        folder.makeFolder("other");
        folder.writeFile("other/a.mpg", "other-a ");
        folder.writeFile("other/b.mpg", "other-b ");
        folder.makeFolder("usb/sub");
        folder.writeFile("usb/u.mpg", "usb-u ");
    }

    std::string at(const std::string& relative) const { return folder.at(relative); }

    static int rowOf(const std::string& name) {
        return testing_support::lastRowOf(*Form1->DirectoryListBox1->Items(), name);
    }

    static void open(int row, Opening how = Opening::DoubleClick) {
        QListWidget* list = Form1->DirectoryListBox1;
        ASSERT_GE(row, 0);
        if (how == Opening::DoubleClick) {
            testing_support::doubleClickRow(*list, row);
        } else {
            testing_support::clickRow(*list, row);
            QTest::keyClick(list, Qt::Key_Return);
        }
    }

    // Opens the sub-folder `name` of the folder shown.
    static void openFolder(const std::string& name, Opening how = Opening::DoubleClick) {
        open(rowOf(name), how);
    }

    // The row of the folder shown: the last of the path from its drive's root.
    static int currentRow() {
        return static_cast<int>(
                   testing_support::pathEntries(Form1->DirectoryListBox1->Directory()).size()) -
               1;
    }

    // Opens the folder `levels` above the folder shown, by its entry in the path.
    static void openUp(int levels = 1) { open(currentRow() - levels); }

    // Picks the entry of the drive whose root is `root` in the drive selector's drop-down list;
    // `whileOpen` runs while the list is down.
    static void pickDrive(const std::string& root, const std::function<void()>& whileOpen = {}) {
        const std::vector<std::string> drives =
            testing_support::drivesListed(*Form1->DriveComboBox1);
        const auto found = std::find(drives.begin(), drives.end(), root);
        ASSERT_NE(found, drives.end()) << "not a drive entry: " << root;
        ASSERT_TRUE(testing_support::pickFromPopup(
            *Form1->DriveComboBox1, static_cast<int>(found - drives.begin()), whileOpen));
    }

    enum class After { Change, Failure };

    // The invariant: the current directory, the file list's folder and the folder list's
    // current folder are `path`, and the drive selector shows its drive, except after a
    // failed change of drive. After a change the current folder's entry is highlighted; a
    // failure leaves the highlight where the user put it.
    void expectShown(const std::string& path, After after = After::Change,
                     bool driveFollows = true) const {
        SCOPED_TRACE("shown: " + path);
        EXPECT_EQ(testing_support::currentDirectory(), path);
        EXPECT_EQ(Form1->FileListBox1->Directory(), path);
        EXPECT_EQ(Form1->DirectoryListBox1->Directory(), path);
        const toolkit::TDirectoryListBox* folders = Form1->DirectoryListBox1;
        if (after == After::Change) {
            ASSERT_GE(folders->ItemIndex(), 0);
            EXPECT_EQ(folders->Items()->Strings(folders->ItemIndex()),
                      testing_support::pathEntries(path).back());
        }
        if (driveFollows) {
            EXPECT_EQ(Form1->DriveComboBox1->Drive(), testing_support::driveOf(path));
        }
    }

    static Names files() { return testing_support::entriesOf(*Form1->FileListBox1->Items()); }
    static Names joinList() { return testing_support::entriesOf(*Form1->ListBox1->Items()); }

    // The error box of a browser's failure: the message with its full stop.
    static ::testing::AssertionResult isErrorBox(const testing_support::ModalBoxSeen& seen,
                                                 const std::string& message) {
        return testing_support::isErrorBox(seen, message + ".");
    }

    // For the cases of a table, which act from outside the fixture.
    const testing_support::TemporaryFolder& temporary() const { return folder; }
    void type(const char* text) { typeDestination(text); }

    // What a case keeps in force to make the browser fail, until the failure is shown.
    std::shared_ptr<void> fault;
};

// Every failure of the browser: the message in the error box, and afterwards the window as it
// was and the program going on. The cases of one system alone are instantiated beside its
// other cases.
struct BrowsingFailureCase {
    const char* name;
    std::function<void(Browsing&)> breakIt;  // after start-up, before the action
    std::function<void(Browsing&)> act;
    std::string message;
};

inline void PrintTo(const BrowsingFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class BrowsingFailure : public Browsing,
                        public ::testing::WithParamInterface<BrowsingFailureCase> {};
