// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replacement file in a folder whose path is longer than one call of the system takes, with
// every kind of temporary file: the folder list shows such folders, and a join there works.
#include "os/ReplacementFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/DeepFolders.h"
#include "support/HiddenFiles.h"
#include "support/ReplacementFileTest.h"

using testing_support::replacementPrefix;
using testing_support::writeTo;

namespace {

// By bare names: the test's own path to them is too long for the system.
void writeHere(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
}

std::string readHere(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> namesHere() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(Replacement, WritesAndReplacesInAFolderDeeperThanOneCallTakes) {
    const std::string deep = folder.at(testing_support::makeDeepFolders());
    ASSERT_GE(deep.size(), testing_support::pathLimit());
    writeHere("earlier.mpg", "earlier");
    ASSERT_EQ(::symlink("earlier.mpg", "link.mpg"), 0);
    // An ended writer's temporary file, for the next replacement there to remove.
    writeHere(testing_support::hiddenName(replacementPrefix + "abcdefghij"), "abandoned");
    for (const char* target : {"new.mpg", "earlier.mpg", "link.mpg"}) {
        SCOPED_TRACE(target);
        os::ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(deep + "/" + target)) << os::GetLastError();
        ASSERT_TRUE(writeTo(file, std::string("joined into ") + target));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit()) << os::GetLastError();
    }
    EXPECT_EQ(readHere("new.mpg"), "joined into new.mpg");
    // Through the link, the file it leads to is replaced; the link stays.
    EXPECT_EQ(readHere("earlier.mpg"), "joined into link.mpg");
    EXPECT_TRUE(std::filesystem::is_symlink("link.mpg"));
    EXPECT_EQ(namesHere(), (std::vector<std::string>{"earlier.mpg", "link.mpg", "new.mpg"}));
}

}  // namespace
