// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <new>

#include "support/toolkit/FontShape.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/ModalBox.h"
#include "toolkit/Events.h"
#include "toolkit/Exception.h"

using namespace toolkit;
using testing_support::drawsASansSerif;
using testing_support::errorBoxFor;
using testing_support::isErrorBox;
using testing_support::ModalBox;
using testing_support::ModalBoxSeen;

// Checks the application's title, the text of its error box and what RaiseEvent does with a
// handler that throws. Title and text are plain functions, run through tables of input and result.
// The event tests pass a handler to RaiseEvent and learn from errorBoxFor or ModalBox whether a
// box came up and what it said.
TEST(ApplicationTitle, IsTheProgramFileNameUpToItsFirstFullStopWithTheRestInLowerCase) {
    struct Case {
        std::string programFile, title;
    };
    // The folder goes first, so the full stop in "/a.b/tool" cuts nothing. "MyProg.v2.bin" is cut
    // to "MyProg", keeps its first letter and becomes "Myprog". The byte \xc9 is no ASCII letter
    // and stays.
    for (const Case& c :
         {Case{"/usr/bin/quillect", "quillect"}, Case{"/opt/Q/QUILLECT.EXE", "Quillect"},
          Case{"MyProg.v2.bin", "Myprog"}, Case{"/a.b/tool", "tool"}, Case{"/x/.hidden", ""},
          Case{"plain", "plain"}, Case{"/x/\xc9T\xc9", "\xc9t\xc9"}}) {
        EXPECT_EQ(ApplicationTitle(c.programFile), c.title) << c.programFile;
    }
    EXPECT_EQ(Application->Title(),
              ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersAboveIt) {
    struct Case {
        std::string message, shown;
    };
    // What counts is the last byte against the full stop, 0x2E: "!", ")", "," and "-" lie below it
    // and get nothing, "/" (0x2F) and "?" lie above. \xe9 must be compared as unsigned, or it
    // would be negative and lie below.
    for (const Case& c :
         {Case{"File not found", "File not found."},
          Case{"List index out of bounds (-1)", "List index out of bounds (-1)"},
          Case{"Done.", "Done."}, Case{"Why?", "Why?."}, Case{"", ""}, Case{"a-", "a-"},
          Case{"a,", "a,"}, Case{"a!", "a!"}, Case{"a/", "a/."}, Case{"x\xe9", "x\xe9."}}) {
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
    }
}

TEST(Application, AnErrorRaisedInAHandlerIsShownInTheErrorBox) {
    struct Case {
        std::function<void()> raise;
        std::string text;
    };
    // An int carries no message, but the box must come up all the same, with an empty text.
    for (const Case& c :
         {Case{[] { throw EListError("List index out of bounds (-1)"); },
               "List index out of bounds (-1)"},
          Case{[] { throw EInOutError(21); }, "I/O error 21."},
          Case{[] { throw std::bad_alloc(); }, "Out of memory."}, Case{[] { throw 42; }, ""}}) {
        bool after = false;
        const ModalBoxSeen seen = errorBoxFor([&] {
            RaiseEvent(
                [&](TObject*) {
                    c.raise();
                    after = true;
                },
                nullptr);
        });
        EXPECT_TRUE(isErrorBox(seen, c.text));
        EXPECT_FALSE(after);
    }
}

TEST(Application, AHandlerThatSucceedsShowsNothing) {
    ModalBox box(QStringLiteral("OK"));
    int calls = 0;
    RaiseEvent([&](TObject*) { ++calls; }, nullptr);
    RaiseEvent(TNotifyEvent(), nullptr);  // an event without a handler does nothing
    // Lets the event loop run for a moment, so that a box that opens late is still noticed by the
    // check below.
    QTest::qWait(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(box.seen().shown);
}

// The message boxes are windows of their own and take the application's font, not the form's.
TEST(Application, TheMessageBoxesDrawASansSerif) {
    const QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                          QStringLiteral("Go on?"));
    int stem = 0;
    EXPECT_TRUE(drawsASansSerif(box.font(), stem));
}
