#include <gtest/gtest.h>

#include "OsLayer.h"
#include "TestFolder.h"

using win32_testing::noHandle;
using win32_testing::TestFolder;

TEST(FileIdentity, OneFileUnderEveryNameThatLeadsToIt) {
    TestFolder folder;
    folder.WriteFile(L"Clip.mpg", "same");
    folder.WriteFile(L"copy.mpg", "same");
    folder.MakeFolder(L"sub");
    ASSERT_TRUE(::CreateHardLinkW(folder.LongPath(L"hard.mpg").c_str(),
                                  folder.LongPath(L"Clip.mpg").c_str(), nullptr));
    const std::string full = folder.path() + "\\Clip.mpg";
    for (const std::string& name :
         {std::string("Clip.mpg"), std::string("clip.MPG"), std::string("sub\\..\\Clip.mpg"),
          std::string("./Clip.mpg"), std::string("hard.mpg"), "\\\\?\\" + full}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(os::IsSameFile(full, name));
    }
    for (const std::string& name : {std::string("copy.mpg"), std::string("missing.mpg"),
                                    std::string("sub"), std::string("NUL")}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(os::IsSameFile(full, name));
    }
    EXPECT_FALSE(os::IsSameFile("missing.mpg", "missing.mpg"));
    EXPECT_FALSE(os::IsSameFile("NUL", "NUL")) << "a device is no file";
}

// The join asks before it opens anything, while other programs may hold the file unshared.
TEST(FileIdentity, IsKnownWhileTheFileIsHeldWithoutSharing) {
    TestFolder folder;
    folder.WriteFile(L"clip.mpg", "held");
    const os::HANDLE held = os::CreateFileA("clip.mpg", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, noHandle);
    ASSERT_NE(held, noHandle);
    EXPECT_TRUE(os::IsSameFile("clip.mpg", folder.path() + "\\clip.mpg"));
    EXPECT_TRUE(os::CloseHandle(held));
}
