// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "OsLayer.h"
#include "TestFolder.h"

using win32_testing::TestFolder;

// Hidden and system files are marked by their attributes, whatever their names; no other
// attribute hides a file.
TEST(DirectorySearch, ReportsKindsAndHiddenByTheSystemsAttributes) {
    TestFolder folder;
    struct Expected {
        std::wstring name;
        DWORD attributes;
        bool hidden;
    };
    // Kept in ascending order of name, because the results are sorted and then compared index by
    // index. Capital A sorts before the small letters, and the space in "system and hidden.mpg"
    // sorts before the dot in "system.mpg"; a new entry has to go in its sorted place.
    const std::vector<Expected> expected{
        {L"Archived.MPG", FILE_ATTRIBUTE_ARCHIVE, false},
        {L"read-only.mpg", FILE_ATTRIBUTE_READONLY, false},
        {L"system and hidden.mpg", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN, true},
        {L"system.mpg", FILE_ATTRIBUTE_SYSTEM, true},
    };
    for (const Expected& e : expected) {
        folder.WriteFile(e.name, "", e.attributes);
    }
    std::vector<os::DirectoryEntry> entries;
    ASSERT_TRUE(os::ListDirectory(folder.path(), entries));
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    // Stops the test on a mismatch, so that the loop cannot index past the end of the entries; an
    // extra entry, such as one for the folder itself, fails here too.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(win32_testing::Utf8(expected[i].name));
        EXPECT_EQ(entries[i].name, win32_testing::Utf8(expected[i].name)) << "as stored";
        EXPECT_TRUE(entries[i].isRegularFile);
        EXPECT_FALSE(entries[i].isDirectory);
        EXPECT_EQ(entries[i].isHidden, expected[i].hidden);
    }
}
