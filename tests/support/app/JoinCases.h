// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The join's tables of cases, whose rows stand with the join's tests on every system and, where
// a row needs what only POSIX has, with those on POSIX, and where it needs what only Linux has
// (its own calls, GNU's words), with those on Linux.

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "os/FileApi.h"
#include "support/Folders.h"
#include "support/PatternedBytes.h"
#include "support/app/MainWindow.h"
#include "support/toolkit/MessageBoxes.h"

struct JoinCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> entries;
};

inline void PrintTo(const JoinCase& c, std::ostream* out) {
    *out << c.what;
}

class JoinBytes : public MainWindow, public ::testing::WithParamInterface<JoinCase> {};

// More than the file layer holds back to write behind.
inline constexpr size_t largerThanWrittenBehind = 16 * os::FileBlockSize;

// Every failure stops the join with the system's reason, shows no prompt, empties the bar and
// leaves what was under the output name exactly as it was.
struct JoinFailureCase {
    const char* what;
    std::string destination;
    std::vector<std::string> entries;  // added in this order; all exist when added
    std::function<void(testing_support::TemporaryFolder&)> breakIt;  // after adding
    std::string message;
};

inline void PrintTo(const JoinFailureCase& c, std::ostream* out) {
    *out << c.what;
}

class JoinFailure : public MainWindow, public ::testing::WithParamInterface<JoinFailureCase> {
  protected:
    // Starts on a folder of entries and an earlier output, adds the case's entries, types its
    // destination and breaks what the case breaks.
    void prepare() {
        const JoinFailureCase& c = GetParam();
        stop();
        folder.writeFile("a.mpg", testing_support::patternedBytes(20000, 5));
        folder.writeFile("big.mpg", testing_support::patternedBytes(largerThanWrittenBehind, 6));
        folder.writeFile("b.mpg", "B");
        folder.writeFile("out.mpg", "earlier");
        folder.makeFolder("dir.mpg");
        start();
        for (const std::string& entry : c.entries) {
            addFile(entry);
        }
        typeDestination(QString::fromStdString(c.destination));
        if (c.breakIt) {
            c.breakIt(folder);
        }
    }

    // Joins through `joinIt`, which answers the error box, and checks that nothing was lost.
    void expectReportedAndNothingLost(
        const std::function<testing_support::ModalBoxSeen()>& joinIt) {
        const std::vector<std::string> before = testing_support::namesIn(folder.path());
        EXPECT_TRUE(testing_support::isErrorBox(joinIt(), GetParam().message));
        EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
        EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
        EXPECT_EQ(testing_support::namesIn(folder.path()), before)
            << "no temporary file left behind";
        EXPECT_TRUE(opened.urls.isEmpty());
    }
};
