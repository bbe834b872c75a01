// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file list on POSIX: names of any bytes, files that are neither regular nor hidden by
// attribute, links, and letter case that tells names apart.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "support/Folders.h"
#include "support/toolkit/FileListBoxTest.h"

using testing_support::currentDirectory;

namespace {

void MakeSocket(const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST_F(FileListBoxTest, ListsRegularFilesAndLinksToThemWhateverTheirBytesButNotDotFiles) {
    for (const char* name :
         {"bc.mpg", "CLIP.MPG", "ba.mpg", ".a.mpg", "caf\xe9.mpg", "\xff\xfe.mpg"}) {
        folder.writeFile(name, "data");
    }
    folder.makeFolder("x.mpg");
    ASSERT_EQ(::mkfifo("pipe.mpg", 0644), 0);
    MakeSocket("socket.mpg");
    ASSERT_EQ(::symlink("ba.mpg", "link.mpg"), 0);
    ASSERT_EQ(::symlink("missing.mpg", "dangling.mpg"), 0);
    ASSERT_EQ(::symlink("x.mpg", "folder-link.mpg"), 0);
    list.RereadFolder();
    EXPECT_EQ(Listed(),
              (Names{"ba.mpg", "bc.mpg", "caf\xe9.mpg", "CLIP.MPG", "link.mpg", "\xff\xfe.mpg"}));
}

TEST_F(FileListBoxTest, NamesThatShowAlikeStandInTheOrderOfTheirBytes) {
    for (const char* name : {"a.mpg", "A.mpg", "b\xfe.mpg", "b\xff.mpg", "B.mpg"}) {
        folder.writeFile(name, "");
    }
    list.RereadFolder();
    EXPECT_EQ(Listed(), (Names{"A.mpg", "a.mpg", "B.mpg", "b\xfe.mpg", "b\xff.mpg"}));
}

// Long names are made into texts in another order than short ones (TCustomListBox.cpp): the
// list is the same, names of bytes that are no text kept as they are, wherever they stand.
TEST_F(FileListBoxTest, LongNamesAreListedInTheOrderAndWithTheBytesOfShortOnes) {
    const std::string title(200, 'T');
    const Names shortNames{"a.mpg", "A.mpg",       "b\xfe.mpg",     "b\xff.mpg",
                           "B.mpg", "caf\xe9.mpg", "tab\there.mpg", "zz.mpg"};
    Names longNames;
    for (const std::string& name : shortNames) {
        folder.writeFile(name, "");
        longNames.push_back(title + name);
    }
    list.RereadFolder();
    const Names shortListed = Listed();
    ASSERT_EQ(shortListed.size(), shortNames.size());

    folder.makeFolder("long");
    for (const std::string& name : longNames) {
        folder.writeFile("long/" + name, "");
    }
    list.SetDirectory("long");
    Names expected;
    for (const std::string& name : shortListed) {
        expected.push_back(title + name);
    }
    EXPECT_EQ(Listed(), expected);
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

INSTANTIATE_TEST_SUITE_P(
    Folders, FileListBoxFailureTest,
    ::testing::Values(FailedChange{"MissingAbsolute", "/no/such/folder", "File not found"},
                      FailedChange{"NotAFolder", "plain-file", "Invalid filename"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
