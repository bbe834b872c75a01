// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder list on Windows: hidden and system folders by their attributes, and drive letters.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Drives.h"
#include "support/toolkit/DirectoryListBoxTest.h"
#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/Exception.h"

// After the headers whose names its macros would replace.
#include <windows.h>

using testing_support::concatenated;
using testing_support::entriesOf;
using testing_support::messageRaisedBy;
using testing_support::pathEntries;

namespace {

TEST_F(DirectoryListBoxTest, HiddenAndSystemFoldersAreNotListed) {
    const std::pair<const char*, DWORD> folders[] = {{"shown", FILE_ATTRIBUTE_NORMAL},
                                                     {"hidden", FILE_ATTRIBUTE_HIDDEN},
                                                     {"system", FILE_ATTRIBUTE_SYSTEM},
                                                     {"read-only", FILE_ATTRIBUTE_READONLY}};
    for (const auto& [name, attributes] : folders) {
        folder.makeFolder(name);
        ASSERT_TRUE(::SetFileAttributesW(std::filesystem::path(name).c_str(), attributes)) << name;
    }
    Start();
    EXPECT_EQ(entriesOf(*list->Items()),
              concatenated(pathEntries(folder.path()), {"read-only", "shown"}));
}

// A letter that no drive has now is refused as a drive without its medium is.
TEST_F(DirectoryListBoxTest, ALetterWithoutADriveIsNotReady) {
    Start();
    const DWORD inUse = ::GetLogicalDrives();
    int letter = 'Y' - 'A';
    while (letter >= 0 && (inUse & (1ul << letter)) != 0) {
        --letter;
    }
    ASSERT_GE(letter, 0) << "every letter is in use";
    const std::string root{static_cast<char>('A' + letter), ':', '\\'};
    EXPECT_EQ(messageRaisedBy<toolkit::EInOutError>([&] { list->SetDrive(root); }), "I/O error 21")
        << root;
    EXPECT_EQ(changes, 0);
    ExpectOn(folder.path());
}

}  // namespace
