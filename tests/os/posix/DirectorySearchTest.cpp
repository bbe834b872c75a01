// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/DirectorySearch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "os/LastError.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::TemporaryFolder;

// Lists real temporary folders and checks what ListDirectory reports for each entry. Links are
// judged by their targets, so a dangling one is neither file nor folder, just like a pipe. Names
// must pass through unchanged, and a failed listing must set the last error and leave no entries.
TEST(DirectorySearch, ReportsALinkAsWhatItLeadsToAndAPipeAsNeitherFileNorFolder) {
    TemporaryFolder folder;
    folder.writeFile("plain.mpg", "");
    folder.makeFolder("folder.mpg");
    ASSERT_EQ(::symlink("plain.mpg", "to-file"), 0);
    ASSERT_EQ(::symlink("folder.mpg", "to-folder"), 0);
    ASSERT_EQ(::symlink("nowhere", "dangling"), 0);
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(ListDirectory(folder.path(), entries));
    // The order of a listing is not fixed, so both sides are put in order of name.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    struct Expected {
        std::string name;
        bool file, folder;
    };
    const std::vector<Expected> expected{{"dangling", false, false}, {"folder.mpg", false, true},
                                         {"pipe", false, false},     {"plain.mpg", true, false},
                                         {"to-file", true, false},   {"to-folder", false, true}};
    // Ends the test on a mismatch, before the loop can index past the shorter vector.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].isRegularFile, expected[i].file);
        EXPECT_EQ(entries[i].isDirectory, expected[i].folder);
        EXPECT_FALSE(entries[i].isHidden);
    }
}

TEST(DirectorySearch, NamesComeBackByteForByte) {
    TemporaryFolder folder;
    const std::string odd = "caf\xe9\xff-\n.mpg";  // not valid UTF-8, with a newline
    folder.writeFile(odd, "");
    std::vector<DirectoryEntry> entries;
    // The dot reaches the same files because the temporary folder is the current directory.
    ASSERT_TRUE(ListDirectory(".", entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, odd);
}

TEST(DirectorySearch, AFileListedAsAFolderIsReportedAsNoFolder) {
    TemporaryFolder folder;
    folder.writeFile("file.mpg", "");
    // Starts with an old entry to show that a failing call empties the vector too.
    std::vector<DirectoryEntry> entries{{"stale"}};
    EXPECT_FALSE(ListDirectory("file.mpg", entries));
    EXPECT_EQ(GetLastError(), ENOTDIR);
    EXPECT_TRUE(entries.empty());
}
