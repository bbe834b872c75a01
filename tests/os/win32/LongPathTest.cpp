// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No path is cut at the classic limit of 260 characters.
#include <gtest/gtest.h>

#include <filesystem>

#include "OsLayer.h"
#include "support/DeepFolders.h"
#include "support/SameFile.h"
#include "TestFolder.h"

using win32_testing::TestFolder;

namespace {

// A run of folders that takes the path well past the limit; the current directory stays the
// test's folder.
std::wstring MakeDeepFolders(const TestFolder& folder, std::wstring& relative) {
    // The relative path goes back to the caller for the test folder's own helpers, while the
    // returned full path is for the layer.
    relative = std::filesystem::path(testing_support::makeDeepFolders()).wstring();
    ::SetCurrentDirectoryW(folder.widePath().c_str());
    return folder.widePath() + L"\\" + relative;
}

}  // namespace

// Takes one file through its whole life at a deep path, checking the layer's results against the
// test folder's own reading and listing.
TEST(LongPaths, FilesInDeepFoldersAreCreatedReadListedMovedAndDeleted) {
    TestFolder folder;
    std::wstring relative;
    const std::string deep = win32_testing::Utf8(MakeDeepFolders(folder, relative));
    // Without this a shallow folder would let the test pass while proving nothing about the limit
    // of 260.
    ASSERT_GT(deep.size(), 330u);
    const std::string clip = deep + "\\clip.mpg";

    os::File file = os::CreateFileA(clip, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, os::NoFile);
    ASSERT_NE(file, os::NoFile);
    EXPECT_TRUE(os::WriteFile(file, "deep", 4));
    EXPECT_TRUE(os::CloseHandle(file));
    EXPECT_EQ(folder.ReadFile(relative + L"\\clip.mpg"), "deep");

    file = os::CreateFileA(clip, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, os::NoFile);
    ASSERT_NE(file, os::NoFile);
    char buffer[8];
    EXPECT_EQ(os::ReadFile(file, buffer, sizeof buffer), 4);
    EXPECT_TRUE(os::CloseHandle(file));

    std::vector<os::DirectoryEntry> entries;
    ASSERT_TRUE(os::ListDirectory(deep, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "clip.mpg");

    const std::string deepest = deep.substr(deep.rfind('\\') + 1);
    // Steps out of the last folder and back in: for a path ending in x\y this asks for
    // x\y\..\y\clip.mpg, which must fold back to x\y\clip.mpg.
    EXPECT_EQ(os::GetFullPathNameA(deep + "\\..\\" + deepest + "\\clip.mpg"), clip);
    EXPECT_TRUE(testing_support::sameFile(
        clip, folder.path() + "\\" + win32_testing::Utf8(relative) + "\\.\\clip.mpg"));
    EXPECT_TRUE(os::MoveFileExA(clip, deep + "\\moved.mpg", 0));
    EXPECT_TRUE(os::DeleteFileA(deep + "\\moved.mpg"));
    // An empty folder shows both that the move left no file under the old name and that the delete
    // took the new one.
    EXPECT_TRUE(folder.Names(relative).empty());
}

TEST(LongPaths, DeepFoldersCanBeEnteredAndBareNamesResolveInThem) {
    TestFolder folder;
    std::wstring relative;
    const std::string deep = win32_testing::Utf8(MakeDeepFolders(folder, relative));

    // The bare name below resolves against the process's current directory, so this must succeed
    // before the file is created.
    ASSERT_TRUE(os::EnterFolder(deep));
    EXPECT_EQ(os::GetCurrentDirectoryA(), deep);
    const os::File file = os::CreateFileA("bare.mpg", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, os::NoFile);
    ASSERT_NE(file, os::NoFile);
    EXPECT_TRUE(os::CloseHandle(file));
    // Listing by the path from the test's folder shows that the bare name landed in the deep
    // folder and not in the test's own.
    EXPECT_EQ(folder.Names(relative), std::vector<std::wstring>{L"bare.mpg"});
    EXPECT_EQ(os::GetFullPathNameA("bare.mpg"), deep + "\\bare.mpg");

    // One step up drops just the last folder, so the expected path is everything before the final
    // backslash.
    EXPECT_TRUE(os::SetCurrentDirectoryA(".."));
    EXPECT_EQ(os::GetCurrentDirectoryA(), deep.substr(0, deep.rfind('\\')));
}

TEST(LongPaths, AReplacementFileInADeepFolderReplacesItsTarget) {
    TestFolder folder;
    std::wstring relative;
    const std::string deep = win32_testing::Utf8(MakeDeepFolders(folder, relative));
    // An earlier file under the target's name makes the commit a replacement and not a plain
    // rename to a new name.
    folder.WriteFile(relative + L"\\out.mpg", "earlier");
    {
        // The inner block ends the replacement's life before the folder is looked at, so anything
        // it left behind would show in the listing.
        os::ReplacementFile output("quillect-");
        ASSERT_TRUE(output.Create(deep + "\\out.mpg"));
        EXPECT_TRUE(os::WriteFile(output.Handle(), "joined", 6));
        EXPECT_TRUE(output.Close());
        EXPECT_TRUE(output.Commit());
    }
    EXPECT_EQ(folder.ReadFile(relative + L"\\out.mpg"), "joined");
    EXPECT_EQ(folder.Names(relative), std::vector<std::wstring>{L"out.mpg"});
}
