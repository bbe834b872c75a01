#include <gtest/gtest.h>

#include <algorithm>

#include "OsLayer.h"
#include "TestFolder.h"

using win32_testing::TestFolder;

namespace {

std::vector<os::DirectoryEntry> Sorted(std::vector<os::DirectoryEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

}  // namespace

// Hidden and system files are marked by their attributes, whatever their names.
TEST(DirectorySearch, ReportsKindsAndHiddenByTheSystemsAttributes) {
    TestFolder folder;
    struct Expected {
        std::wstring name;
        DWORD attributes;
        bool isFolder;
        bool file, folderKind, hidden;
    };
    const std::vector<Expected> expected{
        {L"Archived.MPG", FILE_ATTRIBUTE_ARCHIVE, false, true, false, false},
        {L"folder.mpg", 0, true, false, true, false},
        {L"hidden folder", FILE_ATTRIBUTE_HIDDEN, true, false, true, true},
        {L"hidden.mpg", FILE_ATTRIBUTE_HIDDEN, false, true, false, true},
        {L"plain.mpg", FILE_ATTRIBUTE_NORMAL, false, true, false, false},
        {L"read-only.mpg", FILE_ATTRIBUTE_READONLY, false, true, false, false},
        {L"system and hidden.mpg", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN, false, true,
         false, true},
        {L"system.mpg", FILE_ATTRIBUTE_SYSTEM, false, true, false, true},
    };
    for (const Expected& e : expected) {
        if (e.isFolder) {
            folder.MakeFolder(e.name, e.attributes);
        } else {
            folder.WriteFile(e.name, "", e.attributes);
        }
    }
    std::vector<os::DirectoryEntry> entries{{"stale"}};
    ASSERT_TRUE(os::ListDirectory(folder.path(), entries));
    entries = Sorted(entries);
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(win32_testing::Utf8(expected[i].name));
        EXPECT_EQ(entries[i].name, win32_testing::Utf8(expected[i].name)) << "as stored";
        EXPECT_EQ(entries[i].isRegularFile, expected[i].file);
        EXPECT_EQ(entries[i].isDirectory, expected[i].folderKind);
        EXPECT_EQ(entries[i].isHidden, expected[i].hidden);
    }
}

TEST(DirectorySearch, ListsEmptyFoldersAndTheCurrentOneAndReportsMissingOnes) {
    TestFolder folder;
    folder.MakeFolder(L"empty");
    folder.WriteFile(L"file.mpg", "");
    std::vector<os::DirectoryEntry> entries;
    ASSERT_TRUE(os::ListDirectory("empty", entries));
    EXPECT_TRUE(entries.empty());
    ASSERT_TRUE(os::ListDirectory(".", entries));
    ASSERT_EQ(Sorted(entries).size(), 2u);
    ASSERT_TRUE(os::ListDirectory(folder.path() + "\\", entries)) << "with a final separator";
    EXPECT_EQ(entries.size(), 2u);

    entries = {{"stale"}};
    EXPECT_FALSE(os::ListDirectory("missing", entries));
    EXPECT_EQ(os::GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(os::ListDirectory("file.mpg", entries));
    EXPECT_NE(os::GetLastError(), 0);
}
