// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/FileIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "os/FileApi.h"
#include "support/Folders.h"
#include "support/SameFile.h"
#include "support/SystemNames.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::sameFile;
using testing_support::TemporaryFolder;

TEST(FileIdentity, TheSameFileThroughAnyName) {
    TemporaryFolder folder;
    folder.writeFile("Clip.mpg", "same");
    folder.writeFile("copy.mpg", "same");
    folder.makeFolder("sub");
    std::filesystem::create_hard_link("Clip.mpg", "hard.mpg");
    const std::string full = folder.at("Clip.mpg");
    for (const std::string& name :
         {std::string("Clip.mpg"), full, testing_support::nativePath("sub/../Clip.mpg"),
          std::string("./Clip.mpg"), std::string("hard.mpg")}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(sameFile(full, name));
        EXPECT_TRUE(sameFile(name, full));
    }
    for (const std::string& name :
         {std::string("copy.mpg"), std::string("missing.mpg"), std::string("sub")}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(sameFile(full, name));
        EXPECT_FALSE(sameFile(name, full));
    }
    EXPECT_FALSE(sameFile("missing.mpg", "missing.mpg"));
    // Another letter case names the file only where letter case does not tell names apart.
    EXPECT_EQ(sameFile(full, "clip.MPG"), !testing_support::letterCaseTellsNamesApart());
}

// The join asks before it opens anything, while other programs may hold the file unshared.
TEST(FileIdentity, IsKnownWhileTheFileIsHeldWithoutSharing) {
    TemporaryFolder folder;
    folder.writeFile("clip.mpg", "held");
    const File held = CreateFileA("clip.mpg", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NoFile);
    ASSERT_NE(held, NoFile);
    EXPECT_TRUE(sameFile("clip.mpg", folder.at("clip.mpg")));
    EXPECT_TRUE(CloseHandle(held));
}
