#include "os/FileIdentity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::TemporaryFolder;

TEST(FileIdentity, TheSameFileThroughAnyName) {
    TemporaryFolder folder;
    folder.writeFile("a.mpg", "a");
    folder.writeFile("b.mpg", "a");
    folder.makeFolder("sub");
    ASSERT_EQ(::link("a.mpg", "hard.mpg"), 0);
    ASSERT_EQ(::symlink("a.mpg", "soft.mpg"), 0);
    EXPECT_TRUE(IsSameFile("a.mpg", folder.path() + "/a.mpg"));
    EXPECT_TRUE(IsSameFile("a.mpg", "sub/../a.mpg"));
    EXPECT_TRUE(IsSameFile("a.mpg", "hard.mpg"));
    EXPECT_TRUE(IsSameFile("soft.mpg", "a.mpg"));
    EXPECT_FALSE(IsSameFile("a.mpg", "b.mpg"));
    EXPECT_FALSE(IsSameFile("a.mpg", "missing.mpg"));
    EXPECT_FALSE(IsSameFile("missing.mpg", "missing.mpg"));
}
