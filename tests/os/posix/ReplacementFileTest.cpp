// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replacement file in a folder whose path is longer than one call of the system takes, with
// every kind of temporary file: the folder list shows such folders, and a join there works.
#include "os/ReplacementFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/DeepFolders.h"
#include "support/Folders.h"
#include "support/HiddenFiles.h"
#include "support/ReplacementFileTest.h"

using testing_support::namesIn;
using testing_support::readFileHere;
using testing_support::replacementPrefix;
using testing_support::writeFileHere;
using testing_support::writeTo;

namespace {

// Files are written and read by their bare names: the test's own path to them is too long for
// the system.
TEST_P(Replacement, WritesAndReplacesInAFolderDeeperThanOneCallTakes) {
    const std::string deep = folder.at(testing_support::makeDeepFolders());
    ASSERT_GE(deep.size(), testing_support::pathLimit());
    writeFileHere("earlier.mpg", "earlier");
    ASSERT_EQ(::symlink("earlier.mpg", "link.mpg"), 0);
    // An ended writer's temporary file, for the next replacement there to remove.
    writeFileHere(testing_support::hiddenName(replacementPrefix + "abcdefghij"), "abandoned");
    for (const char* target : {"new.mpg", "earlier.mpg", "link.mpg"}) {
        SCOPED_TRACE(target);
        os::ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(deep + "/" + target)) << os::GetLastError();
        ASSERT_TRUE(writeTo(file, std::string("joined into ") + target));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit()) << os::GetLastError();
    }
    EXPECT_EQ(readFileHere("new.mpg"), "joined into new.mpg");
    // Through the link, the file it leads to is replaced; the link stays.
    EXPECT_EQ(readFileHere("earlier.mpg"), "joined into link.mpg");
    EXPECT_TRUE(std::filesystem::is_symlink("link.mpg"));
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"earlier.mpg", "link.mpg", "new.mpg"}));
}

}  // namespace
