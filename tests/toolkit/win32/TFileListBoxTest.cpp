// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file list on Windows: hidden and system files by their attributes, names that do not tell
// letter case apart, and the system's own reasons for a folder it cannot enter.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Folders.h"
#include "support/toolkit/FileListBoxTest.h"

// After the headers whose names its macros would replace.
#include <windows.h>

using testing_support::currentDirectory;

namespace {

TEST_F(FileListBoxTest, HiddenAndSystemFilesAreNotListed) {
    const std::pair<const char*, DWORD> files[] = {
        {"shown.mpg", FILE_ATTRIBUTE_ARCHIVE},
        {"hidden.mpg", FILE_ATTRIBUTE_HIDDEN},
        {"system.mpg", FILE_ATTRIBUTE_SYSTEM},
        {"read-only system.mpg", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY}};
    for (const auto& [name, attributes] : files) {
        folder.writeFile(name, "");
        // Read-only last, as a user marks a file: Wine keeps the other attributes beside the
        // Unix file, where a user who is not root may write them only while the file is
        // writable.
        const std::filesystem::path path(name);
        ASSERT_TRUE(::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY))
            << name;
        ASSERT_TRUE(::SetFileAttributesW(path.c_str(), attributes)) << name;
    }
    list.RereadFolder();
    EXPECT_EQ(Listed(), (Names{"shown.mpg"}));
}

// The file system does not tell "Clips" from "CLIPS": it is the folder the list already has,
// which is neither entered nor read again.
TEST_F(FileListBoxTest, ItsFolderNamedInOtherLetterCaseIsTheSameFolder) {
    folder.makeFolder("Clips");
    folder.writeFile("Clips/a.mpg", "");
    list.SetDirectory(folder.at("Clips"));
    folder.writeFile("Clips/later.mpg", "");
    std::filesystem::current_path(folder.path());
    list.SetDirectory(folder.at("CLIPS"));
    EXPECT_EQ(list.Directory(), folder.at("Clips"));
    EXPECT_EQ(currentDirectory(), folder.path());
    EXPECT_EQ(Listed(), (Names{"a.mpg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FileListBoxFailureTest,
    ::testing::Values(FailedChange{"MissingAbsolute", "\\no\\such\\folder", "Invalid filename"},
                      FailedChange{"NotAFolder", "plain-file", "I/O error 267"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
