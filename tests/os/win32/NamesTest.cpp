// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's strings are UTF-8 and the system's names UTF-16: names outside the ANSI code
// page must reach the file system as they are, and come back from it unchanged.
#include <gtest/gtest.h>

#include <algorithm>

#include "OsLayer.h"
#include "support/SameFile.h"
#include "TestFolder.h"
#include "os/win32/WideText.h"

using win32_testing::TestFolder;

namespace {

struct Name {
    const char* utf8;
    const wchar_t* utf16;
};

const Name names[] = {
    {"клип.mpg", L"\u043a\u043b\u0438\u043f.mpg"},
    {"映画の一部.mpg", L"\u6620\u753b\u306e\u4e00\u90e8.mpg"},
    {"\xF0\x9F\x8E\xAC clap.mpg", L"\xD83C\xDFAC clap.mpg"},  // outside the first plane
    {"Ωmega ß.MPEG", L"\u03A9mega \u00DF.MPEG"},
};

bool FitsTheAnsiCodePage(const std::wstring& name) {
    BOOL lost = FALSE;
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), -1, nullptr, 0, nullptr,
                          &lost);
    return !lost;
}

}  // namespace

TEST(Names, FilesNamedOutsideTheAnsiCodePageAreCreatedListedAndOpenedByTheirNames) {
    for (const Name& name : names) {
        SCOPED_TRACE(name.utf8);
        ASSERT_FALSE(FitsTheAnsiCodePage(name.utf16)) << "the name would prove nothing";
        TestFolder folder;
        const os::File created =
            os::CreateFileA(name.utf8, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, os::NoFile);
        ASSERT_NE(created, os::NoFile);
        EXPECT_TRUE(os::WriteFile(created, "bytes", 5));
        EXPECT_TRUE(os::CloseHandle(created));
        EXPECT_EQ(folder.Names(), std::vector<std::wstring>{name.utf16}) << "stored as UTF-16";

        std::vector<os::DirectoryEntry> entries;
        ASSERT_TRUE(os::ListDirectory(folder.path(), entries));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, name.utf8);

        const os::File opened =
            os::CreateFileA(entries[0].name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, os::NoFile);
        ASSERT_NE(opened, os::NoFile);
        char buffer[16];
        EXPECT_EQ(os::ReadFile(opened, buffer, sizeof buffer), 5);
        EXPECT_TRUE(os::CloseHandle(opened));
        EXPECT_TRUE(testing_support::sameFile(name.utf8, folder.path() + "\\" + name.utf8));
        EXPECT_EQ(os::GetFullPathNameA(name.utf8), folder.path() + "\\" + name.utf8);
    }
}

TEST(Names, FoldersNamedOutsideTheAnsiCodePageCanBeEntered) {
    for (const Name& name : names) {
        SCOPED_TRACE(name.utf8);
        TestFolder folder;
        folder.MakeFolder(name.utf16);
        ASSERT_TRUE(os::EnterFolder(name.utf8));
        EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path() + "\\" + name.utf8);
        EXPECT_TRUE(os::SetCurrentDirectoryA(".."));
        EXPECT_TRUE(os::SetCurrentDirectoryA(folder.path() + "\\" + name.utf8));
        EXPECT_EQ(os::GetCurrentDirectoryA(), folder.path() + "\\" + name.utf8);
    }
}

// The file system allows UTF-16 names with unpaired surrogates, which UTF-8 has no bytes for;
// they travel as the bytes a surrogate would take and come back unchanged.
TEST(Names, NamesWithUnpairedSurrogatesComeBackUnchanged) {
    using os::win32::Utf8FromWide;
    using os::win32::WideFromUtf8;
    struct Case {
        std::wstring wide;
        std::string utf8;
    };
    for (const Case& c :
         {Case{L"a\xD800"
               L"b.mpg",
               "a\xED\xA0\x80"
               "b.mpg"},
          Case{L"\xDFFF", "\xED\xBF\xBF"}, Case{L"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},
          Case{L"\xD83C\xDFAC\xD800", "\xF0\x9F\x8E\xAC\xED\xA0\x80"}}) {
        EXPECT_EQ(Utf8FromWide(c.wide), c.utf8);
        EXPECT_EQ(WideFromUtf8(c.utf8), c.wide);
    }
    // Bytes that are not UTF-8 cannot have come from the system: they become the replacement
    // character, as in the system's own conversion.
    EXPECT_EQ(WideFromUtf8("caf\xE9.mpg"), L"caf\xFFFD.mpg");
}
