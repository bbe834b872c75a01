#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "support/Folders.h"
#include "support/TemporaryFolder.h"
#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/Exception.h"
#include "toolkit/TFileListBox.h"

using testing_support::currentDirectory;
using testing_support::entriesOf;
using testing_support::messageRaisedBy;
using testing_support::TemporaryFolder;
using toolkit::EInOutError;
using toolkit::TFileListBox;

namespace {

using Names = std::vector<std::string>;

/// A list on a fresh folder that is the current directory, its window created and the
/// program's mask set.
class FileListBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list.CreateWnd();
        list.SetMask("*.mpg;*.mpeg");
    }

    Names Listed() const { return entriesOf(*list.Items()); }

    TemporaryFolder folder;
    TFileListBox list{nullptr};
};

void MakeSocket(const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST_F(FileListBoxTest, StartsOnTheCurrentDirectoryWithTheMaskForAllFiles) {
    TFileListBox fresh(nullptr);
    EXPECT_EQ(fresh.Directory(), folder.path());
    EXPECT_EQ(fresh.Mask(), "*.*");
}

TEST_F(FileListBoxTest, ListsMatchingRegularFilesOnlyByTheirStoredNamesSortedIgnoringCase) {
    for (const char* name :
         {"bc.mpg", "CLIP.MPG", "movie.mpeg", "Bb.mpg", "ba.mpg", "notes.txt", "clip.mpg.txt",
          ".a.mpg", "-rf.mpg", "caf\xe9.mpg", "\xff\xfe.mpg", "read-only.mpg"}) {
        folder.writeFile(name, "data");
    }
    ASSERT_EQ(::chmod("read-only.mpg", 0444), 0);
    folder.makeFolder("x.mpg");
    ASSERT_EQ(::mkfifo("pipe.mpg", 0644), 0);
    MakeSocket("socket.mpg");
    ASSERT_EQ(::symlink("ba.mpg", "link.mpg"), 0);
    ASSERT_EQ(::symlink("missing.mpg", "dangling.mpg"), 0);
    ASSERT_EQ(::symlink("x.mpg", "folder-link.mpg"), 0);
    list.RereadFolder();
    EXPECT_EQ(Listed(), (Names{"-rf.mpg", "ba.mpg", "Bb.mpg", "bc.mpg", "caf\xe9.mpg", "CLIP.MPG",
                               "link.mpg", "movie.mpeg", "read-only.mpg", "\xff\xfe.mpg"}));
    EXPECT_EQ(list.item(3)->text(), QStringLiteral("bc.mpg"));
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(FileListBoxTest, NamesThatShowAlikeStandInTheOrderOfTheirBytes) {
    for (const char* name : {"a.mpg", "A.mpg", "b\xfe.mpg", "b\xff.mpg", "B.mpg"}) {
        folder.writeFile(name, "");
    }
    list.RereadFolder();
    EXPECT_EQ(Listed(), (Names{"A.mpg", "a.mpg", "B.mpg", "b\xfe.mpg", "b\xff.mpg"}));
}

TEST_F(FileListBoxTest, AFolderWithoutMatchesGivesAnEmptyList) {
    folder.writeFile("clip.avi", "");
    list.RereadFolder();
    EXPECT_EQ(list.Items()->Count(), 0);
}

TEST_F(FileListBoxTest, SettingTheSameMaskReadsNothing) {
    folder.writeFile("first.mpg", "");
    list.RereadFolder();
    folder.writeFile("later.mpg", "");
    list.SetMask("*.mpg;*.mpeg");
    EXPECT_EQ(Listed(), (Names{"first.mpg"}));
    // Masks are compared exactly: another spelling is another mask, and reads.
    list.SetMask("*.MPG;*.MPEG");
    EXPECT_EQ(list.Mask(), "*.MPG;*.MPEG");
    EXPECT_EQ(Listed(), (Names{"first.mpg", "later.mpg"}));
    list.SetMask("*.mpeg");
    EXPECT_EQ(Listed(), Names{});
}

TEST_F(FileListBoxTest, UpdateReadsAgainMakesTheFolderCurrentAndClearsTheSelection) {
    folder.writeFile("b.mpg", "");
    list.RereadFolder();
    list.SetItemIndex(0);
    folder.writeFile("a.mpg", "");
    ASSERT_EQ(::chdir("/"), 0);
    list.RereadFolder();
    EXPECT_EQ(Listed(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(currentDirectory(), folder.path());
}

TEST_F(FileListBoxTest, SetDirectoryMovesTheCurrentDirectoryAndTheList) {
    folder.makeFolder("sub");
    folder.writeFile("sub/inner.mpg", "");
    folder.writeFile("outer.mpg", "");
    list.SetDirectory("sub");
    EXPECT_EQ(list.Directory(), folder.path() + "/sub");
    EXPECT_EQ(currentDirectory(), folder.path() + "/sub");
    EXPECT_EQ(Listed(), (Names{"inner.mpg"}));
    list.SetDirectory(folder.path() + "/sub/..");
    EXPECT_EQ(list.Directory(), folder.path());
    EXPECT_EQ(Listed(), (Names{"outer.mpg"}));
}

TEST_F(FileListBoxTest, SetDirectoryToTheFolderItHasDoesNothing) {
    folder.writeFile("later.mpg", "");
    ASSERT_EQ(::chdir("/"), 0);
    for (const std::string& path : {folder.path(), std::string()}) {
        EXPECT_NO_THROW(list.SetDirectory(path)) << path;
        EXPECT_EQ(currentDirectory(), "/") << path;
        EXPECT_EQ(list.Items()->Count(), 0) << path;
        EXPECT_EQ(list.Directory(), folder.path());
    }
}

// Two folders whose names differ only by letter case are two folders: moving from one to the
// other must move the list and the current directory too.
TEST_F(FileListBoxTest, FoldersDifferingOnlyByLetterCaseAreDifferentFolders) {
    folder.makeFolder("clips");
    folder.makeFolder("CLIPS");
    folder.writeFile("clips/lower.mpg", "");
    folder.writeFile("CLIPS/upper.mpg", "");
    list.SetDirectory(folder.path() + "/clips");
    list.SetDirectory(folder.path() + "/CLIPS");
    EXPECT_EQ(list.Directory(), folder.path() + "/CLIPS");
    EXPECT_EQ(currentDirectory(), folder.path() + "/CLIPS");
    EXPECT_EQ(Listed(), (Names{"upper.mpg"}));
}

struct FailedChange {
    const char* name;
    const char* path;
    const char* message;
};

void PrintTo(const FailedChange& c, std::ostream* out) {
    *out << c.name;
}

class FileListBoxFailureTest : public FileListBoxTest,
                               public ::testing::WithParamInterface<FailedChange> {};

TEST_P(FileListBoxFailureTest, AFolderThatCannotBeEnteredLeavesEverythingAsItWas) {
    folder.writeFile("clip.mpg", "");
    folder.writeFile("plain-file", "");
    list.RereadFolder();
    list.SetItemIndex(0);
    EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list.SetDirectory(GetParam().path); }),
              GetParam().message);
    EXPECT_EQ(list.Directory(), folder.path());
    EXPECT_EQ(currentDirectory(), folder.path());
    EXPECT_EQ(Listed(), (Names{"clip.mpg"}));
    EXPECT_EQ(list.ItemIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FileListBoxFailureTest,
    ::testing::Values(FailedChange{"Missing", "missing", "File not found"},
                      FailedChange{"MissingAbsolute", "/no/such/folder", "File not found"},
                      FailedChange{"NotAFolder", "plain-file", "Invalid filename"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileListBoxTest, ARefreshOfAFolderThatIsGoneKeepsTheEntries) {
    folder.makeFolder("media");
    folder.writeFile("media/clip.mpg", "");
    list.SetDirectory("media");
    ASSERT_EQ(Listed(), (Names{"clip.mpg"}));
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    std::filesystem::remove_all(folder.path() + "/media");
    EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list.RereadFolder(); }), "File not found");
    EXPECT_EQ(Listed(), (Names{"clip.mpg"}));
    EXPECT_EQ(currentDirectory(), folder.path());
}

TEST(FileListBox, ReadsNothingBeforeItsWindowIsCreated) {
    TemporaryFolder folder;
    folder.writeFile("clip.mpg", "");
    folder.writeFile("notes.txt", "");
    TFileListBox list(nullptr);
    list.SetMask("*.mpg");
    ASSERT_EQ(::chdir("/"), 0);
    list.RereadFolder();
    EXPECT_EQ(list.Items()->Count(), 0);
    EXPECT_EQ(currentDirectory(), "/");
    list.CreateWnd();
    EXPECT_EQ(entriesOf(*list.Items()), (Names{"clip.mpg"}));
    EXPECT_EQ(currentDirectory(), folder.path());
}

TEST(FileListBox, AChangeOfFolderBeforeItsWindowIsCreatedIsReadWhenItIs) {
    TemporaryFolder folder;
    folder.makeFolder("sub");
    folder.writeFile("sub/clip.mpg", "");
    TFileListBox list(nullptr);
    list.SetDirectory("sub");
    EXPECT_EQ(currentDirectory(), folder.path() + "/sub");
    EXPECT_EQ(list.Items()->Count(), 0);
    list.CreateWnd();
    EXPECT_EQ(entriesOf(*list.Items()), (Names{"clip.mpg"}));
}

TEST(FileListBox, AFolderOfManyFilesIsListedWholeAndInOrder) {
    TemporaryFolder folder;
    constexpr int fileCount = 20000;
    for (int i = 0; i < fileCount; ++i) {
        // Numbered so that the sorted order is known, with letter case mixed.
        char name[32];
        std::snprintf(name, sizeof name, "%s%05d.mpg", i % 2 == 0 ? "clip" : "CLIP", i);
        const int fd = ::open(name, O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    TFileListBox list(nullptr);
    list.CreateWnd();
    ASSERT_EQ(list.Items()->Count(), fileCount);
    for (const int i : {0, 1, 2, 9999, fileCount - 1}) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%05d.mpg", i % 2 == 0 ? "clip" : "CLIP", i);
        EXPECT_EQ(list.Items()->Strings(i), name);
    }
}

}  // namespace
