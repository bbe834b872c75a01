#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "os/FileApi.h"
#include "os/FileIdentity.h"
#include "os/posix/Syscalls.h"
#include "support/TemporaryFolder.h"
#include "support/posix/NestedFolders.h"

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

TEST(DirectorySearch, ReportsEachEntrysKindByWhatItLeadsTo) {
    TemporaryFolder folder;
    folder.writeFile("plain.mpg", "");
    folder.writeFile(".hidden.mpg", "");
    folder.makeFolder("folder.mpg");
    ASSERT_EQ(::symlink("plain.mpg", "to-file"), 0);
    ASSERT_EQ(::symlink("folder.mpg", "to-folder"), 0);
    ASSERT_EQ(::symlink("nowhere", "dangling"), 0);
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(ListDirectory(folder.path(), entries));
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    struct Expected {
        std::string name;
        bool file, folder, hidden;
    };
    const std::vector<Expected> expected{
        {".hidden.mpg", true, false, true}, {"dangling", false, false, false},
        {"folder.mpg", false, true, false}, {"pipe", false, false, false},
        {"plain.mpg", true, false, false},  {"to-file", true, false, false},
        {"to-folder", false, true, false}};
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].isRegularFile, expected[i].file);
        EXPECT_EQ(entries[i].isDirectory, expected[i].folder);
        EXPECT_EQ(entries[i].isHidden, expected[i].hidden);
    }
}

TEST(DirectorySearch, NamesComeBackByteForByte) {
    TemporaryFolder folder;
    const std::string odd = "caf\xe9\xff-\n.mpg";  // not valid UTF-8, with a newline
    folder.writeFile(odd, "");
    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(ListDirectory(".", entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, odd);
}

TEST(DirectorySearch, AFolderThatCannotBeReadReportsWhy) {
    TemporaryFolder folder;
    folder.writeFile("file", "");
    std::vector<DirectoryEntry> entries{{"stale"}};
    EXPECT_FALSE(ListDirectory("missing", entries));
    EXPECT_EQ(GetLastError(), ENOENT);
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(ListDirectory("file", entries));
    EXPECT_EQ(GetLastError(), ENOTDIR);
}

TEST(CurrentDirectory, FollowsChangesAndReportsFailures) {
    TemporaryFolder folder;
    folder.makeFolder("sub");
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path());
    EXPECT_TRUE(SetCurrentDirectoryA("sub"));
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path() + "/sub");
    EXPECT_FALSE(SetCurrentDirectoryA("missing"));
    EXPECT_EQ(GetLastError(), ENOENT);
    EXPECT_FALSE(SetCurrentDirectoryA(""));
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path() + "/sub");

    ScopedSyscalls restore;
    syscalls().chdir = [](const char*) {
        errno = EACCES;
        return -1;
    };
    EXPECT_FALSE(SetCurrentDirectoryA(folder.path()));
    EXPECT_EQ(GetLastError(), EACCES);
}

TEST(CurrentDirectory, ReportsFoldersDeeperThanAnyFixedBuffer) {
    TemporaryFolder folder;
    const std::string below =
        testing_support::makeNestedFolders(std::string(200, 'd'), 30);  // about 6000 characters
    EXPECT_EQ(GetCurrentDirectoryA(), folder.path() + "/" + below);
}
