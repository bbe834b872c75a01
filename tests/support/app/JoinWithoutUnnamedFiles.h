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
// a named temporary file: the kind a join that is ended in mid-write leaves behind.
class JoinWithoutUnnamedFiles : public MainWindow {
  protected:
    testing_support::FolderWithoutUnnamedFiles place;  // current before the window starts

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
