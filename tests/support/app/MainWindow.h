// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "app/Mpeg.h"
#include "support/OpenedUrls.h"
#include "support/TemporaryFolder.h"
#include "support/toolkit/ModalBox.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TApplication.h"

// Quillect's window, started in a fresh folder as the program starts it, and driven as a user
// drives it: with the mouse and the keyboard.
class MainWindow : public ::testing::Test {
  protected:
    testing_support::TemporaryFolder folder;  // current before the window reads it
    testing_support::OpenedUrls opened;       // the desktop, as far as the window can tell

    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    void start() {
        toolkit::Application->CreateForm(Form1);
        Form1->show();
        Form1->FocusFirstControl();
        // Shortcuts reach only the active window, which a window on a real screen becomes a
        // moment after it is shown.
        ASSERT_TRUE(testing_support::showActive(*Form1));
    }

    void stop() {
        delete Form1;
        Form1 = nullptr;
    }

    // Files the window should see must exist before it starts: restart to read the folder.
    void restartWith(std::initializer_list<std::pair<std::string, std::string>> files) {
        stop();
        for (const auto& [name, content] : files) {
            folder.writeFile(name, content);
        }
        start();
    }

    static QStringList texts(QListWidget* list) {
        QStringList result;
        for (int row = 0; row < list->count(); ++row) {
            result << list->item(row)->text();
        }
        return result;
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Selects a file-list entry with the mouse, as a user picks a file.
    void pickFile(const std::string& name) {
        const int row = testing_support::lastRowOf(*Form1->FileListBox1->Items(), name);
        ASSERT_GE(row, 0) << "not in the file list: " << name;
        testing_support::clickRow(*Form1->FileListBox1, row);
        ASSERT_EQ(Form1->FileListBox1->ItemIndex(), row);
    }

    void addFile(const std::string& name) {
        pickFile(name);
        click(Form1->Button3);
    }

    void selectJoinEntry(int row) { testing_support::clickRow(*Form1->ListBox1, row); }

    void typeDestination(const QString& text) { QTest::keyClicks(Form1->Edit1, text); }
    void typeDestination(const char* utf8) { typeDestination(QString::fromUtf8(utf8)); }

    // Presses Join and answers the box that follows with `answer`.
    testing_support::ModalBoxSeen join(const QString& answer = QStringLiteral("No")) {
        testing_support::ModalBox box(answer);
        click(Form1->Button2);
        return box.seen();
    }

    std::string errorBoxTitle() const { return toolkit::Application->Title(); }
};
