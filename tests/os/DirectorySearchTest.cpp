// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/DirectorySearch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "os/LastError.h"
#include "support/Folders.h"
#include "support/HiddenFiles.h"
#include "support/SystemReasons.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::codeFor;
using testing_support::makeHiddenFolder;
using testing_support::SystemFailure;
using testing_support::TemporaryFolder;
using testing_support::writeHiddenFile;

namespace {

// Puts a listing in a fixed order, so that the test can compare it entry by entry without relying
// on the order in which ListDirectory gives it.
void sortByName(std::vector<DirectoryEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
}

}  // namespace

TEST(DirectorySearch, ReportsEachEntrysKindAndWhetherItIsHiddenUnderItsNameAsStored) {
    TemporaryFolder folder;
    folder.writeFile("plain.mpg", "");
    folder.writeFile("Clip.MPG", "");
    // A folder named like a film shows that the kind comes from the file system and not from the
    // extension.
    folder.makeFolder("folder.mpg");
    struct Expected {
        std::string name;
        bool file, folder, hidden;
    };
    std::vector<Expected> expected{{"Clip.MPG", true, false, false},
                                   {"folder.mpg", false, true, false},
                                   {"plain.mpg", true, false, false}};
    // The name that the helper returns is the one expected, not the one asked for, so the test
    // holds even where the two differ.
    expected.push_back({writeHiddenFile(folder, "hidden.mpg", ""), true, false, true});
    expected.push_back({makeHiddenFolder(folder, "hidden folder"), false, true, true});
    // The same comparison as in sortByName, so that equal indexes mean the same entry: capitals
    // sort before small letters, which puts "Clip.MPG" ahead of "folder.mpg".
    std::sort(expected.begin(), expected.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });

    // The vector starts with an entry that is not in the folder. A listing that appended to it
    // would give six entries instead of the five expected.
    std::vector<DirectoryEntry> entries{{"stale"}};
    ASSERT_TRUE(ListDirectory(folder.path(), entries));
    sortByName(entries);
    // Ends the test on a mismatch, since the loop below indexes both vectors by the size of one.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].isRegularFile, expected[i].file);
        EXPECT_EQ(entries[i].isDirectory, expected[i].folder);
        EXPECT_EQ(entries[i].isHidden, expected[i].hidden);
    }
}

TEST(DirectorySearch, ListsEmptyFoldersAndTheCurrentOneAndReportsWhyAFolderCannotBeRead) {
    TemporaryFolder folder;
    folder.makeFolder("empty");
    folder.writeFile("file.mpg", "");
    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(ListDirectory("empty", entries));
    EXPECT_TRUE(entries.empty());
    ASSERT_TRUE(ListDirectory(".", entries));
    // The two are "empty" and "file.mpg": the entries "." and ".." are not reported.
    EXPECT_EQ(entries.size(), 2u);
    ASSERT_TRUE(ListDirectory(folder.path() + testing_support::nativePath("/"), entries))
        << "with a final separator";
    EXPECT_EQ(entries.size(), 2u);

    // Filled again, so that an empty vector after the failure shows that the failed call itself
    // cleared it.
    entries = {{"stale"}};
    EXPECT_FALSE(ListDirectory("missing", entries));
    // Listing a missing folder gives FolderNotFound, whereas making the same name the current
    // directory gives FileNotFound.
    EXPECT_EQ(GetLastError(), codeFor(SystemFailure::FolderNotFound));
    EXPECT_TRUE(entries.empty());

    // Windows says a file listed as a folder is no folder, Wine that its name is invalid: the
    // reason itself is checked on POSIX alone.
    entries = {{"stale"}};
    EXPECT_FALSE(ListDirectory("file.mpg", entries));
    EXPECT_NE(GetLastError(), 0);
    EXPECT_TRUE(entries.empty());
}
