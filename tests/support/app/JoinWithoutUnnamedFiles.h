// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/FolderWithoutUnnamedFiles.h"
#include "support/Folders.h"
#include "support/app/MainWindow.h"

// The window started in a folder on a file system without unnamed files, where every join writes
// a named temporary file: the kind a join that is ended in mid-write leaves behind. Each case
// holds on every such file system users keep their files on.
class JoinWithoutUnnamedFiles : public MainWindow,
                                public ::testing::WithParamInterface<testing_support::FileSystem> {
  protected:
    testing_support::FolderWithoutUnnamedFiles place{GetParam()};  // current before the window

    void SetUp() override {
        if (place.folder() == nullptr) {
            GTEST_SKIP() << place.whyNot();
        }
        MainWindow::SetUp();
    }

    const testing_support::TemporaryFolder& here() const { return *place.folder(); }

    std::vector<std::string> namesHere() const { return testing_support::namesIn(here().path()); }

    // Joins a.mpg into out.mpg through the window; the folder holds what it held, and out.mpg.
    void expectAJoinToAddOnlyItsOutput() {
        std::vector<std::string> expected = namesHere();
        addFile("a.mpg");
        typeDestination("out");
        EXPECT_TRUE(join().shown);
        expected.push_back("out.mpg");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(namesHere(), expected);
    }

    // Files the window should see must exist before it starts: restart to read the folder.
    void restartHereWith(std::initializer_list<std::pair<std::string, std::string>> files) {
        stop();
        for (const auto& [name, content] : files) {
            here().writeFile(name, content);
        }
        start();
    }
};
