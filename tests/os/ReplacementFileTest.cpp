#include "os/ReplacementFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::TemporaryFolder;

namespace {

mode_t permissionsOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool write(ReplacementFile& file, const std::string& data) {
    return WriteFile(file.Handle(), data.data(), static_cast<int>(data.size()));
}

}  // namespace

TEST(ReplacementFile, WritesIntoAHiddenFileBesideTheTargetUntilCommitted) {
    TemporaryFolder folder;
    folder.writeFile("out.mpg", "earlier");
    ReplacementFile file;
    ASSERT_TRUE(file.Create(folder.path() + "/out.mpg"));
    ASSERT_TRUE(write(file, "new content"));
    const auto during = namesIn(folder.path());
    ASSERT_EQ(during.size(), 2u);
    EXPECT_TRUE(during[0].starts_with(".")) << during[0];
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");

    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(folder.readFile("out.mpg"), "new content");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST(ReplacementFile, AnAbandonedReplacementLeavesTheTargetAsItWas) {
    TemporaryFolder folder;
    folder.writeFile("out.mpg", "earlier");
    {
        ReplacementFile file;
        ASSERT_TRUE(file.Create(folder.path() + "/out.mpg"));
        ASSERT_TRUE(write(file, std::string(FileBlockSize * 2, 'x')));
    }
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST(ReplacementFile, KeepsThePermissionsOfTheReplacedFileOrTakesTheUmasks) {
    TemporaryFolder folder;
    folder.writeFile("kept.mpg", "x");
    ASSERT_EQ(::chmod("kept.mpg", 0640), 0);
    const mode_t previousMask = ::umask(027);
    for (const std::string name : {"kept.mpg", "new.mpg"}) {
        ReplacementFile file;
        ASSERT_TRUE(file.Create(folder.path() + "/" + name));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
    }
    ::umask(previousMask);
    EXPECT_EQ(permissionsOf("kept.mpg"), 0640u);
    EXPECT_EQ(permissionsOf("new.mpg"), 0640u);  // 0666 less the umask 027
}

TEST(ReplacementFile, ReplacesTheFileALinkLeadsToAndKeepsTheLink) {
    TemporaryFolder folder;
    folder.makeFolder("elsewhere");
    folder.writeFile("elsewhere/real.mpg", "earlier");
    ASSERT_EQ(::symlink("elsewhere/real.mpg", "link.mpg"), 0);
    ReplacementFile file;
    ASSERT_TRUE(file.Create(folder.path() + "/link.mpg"));
    ASSERT_TRUE(write(file, "new"));
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink("link.mpg"));
    EXPECT_EQ(folder.readFile("elsewhere/real.mpg"), "new");
}

TEST(ReplacementFile, RefusesTargetsThatCannotBeReplaced) {
    TemporaryFolder folder;
    folder.makeFolder("dir.mpg");
    struct Case {
        std::string target;
        int error;
    };
    for (const Case& c :
         {Case{folder.path() + "/dir.mpg", EISDIR}, Case{folder.path() + "/missing/x.mpg", ENOENT},
          Case{"/dev/null", ENOTSUP},
          Case{folder.path() + "/" + std::string(300, 'n') + ".mpg", ENAMETOOLONG}}) {
        SCOPED_TRACE(c.target);
        ReplacementFile file;
        EXPECT_FALSE(file.Create(c.target));
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"dir.mpg"});
}

TEST(ReplacementFile, TheTemporaryFileIsNotShared) {
    TemporaryFolder folder;
    ReplacementFile file;
    ASSERT_TRUE(file.Create(folder.path() + "/out.mpg"));
    const std::string temporary = folder.path() + "/" + namesIn(folder.path()).front();
    EXPECT_EQ(CreateFileA(temporary, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, INVALID_HANDLE_VALUE),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), EBUSY);
}
