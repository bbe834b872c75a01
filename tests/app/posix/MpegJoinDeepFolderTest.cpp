// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join in folders whose paths are about as long as, or longer than, one call of the system
// takes (PATH_MAX): wherever the window shows a folder, a join there works, and replaces an
// earlier file there, byte for byte.
#include <limits.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "os/CurrentDirectory.h"
#include "support/Folders.h"
#include "support/app/MainWindow.h"
#include "support/posix/NestedFolders.h"
#include "support/toolkit/MessageBoxes.h"

using testing_support::errorBoxFor;
using testing_support::isConfirmation;
using testing_support::isErrorBox;
using testing_support::readFileHere;
using testing_support::writeFileHere;

namespace {

struct DeepFolder {
    const char* name;
    long pathLength;  // of the folder shown, from the root; its output's path is longer
};

void PrintTo(const DeepFolder& c, std::ostream* out) {
    *out << c.name;
}

class JoinInADeepFolder : public MainWindow, public ::testing::WithParamInterface<DeepFolder> {
  protected:
    void SetUp() override {
        const std::size_t below = GetParam().pathLength - folder.path().size() - 1;
        deep = folder.at(testing_support::makeNestedFoldersOfLength(below));
        ASSERT_EQ(deep.size(), static_cast<std::size_t>(GetParam().pathLength));
        writeFileHere("a.mpg", "first ");
        writeFileHere("b.mpg", "second");
        start();
    }

    void joinInto(const char* destination) {
        addFile("a.mpg");
        addFile("b.mpg");
        typeDestination(destination);
    }

    std::string deep;
};

TEST_P(JoinInADeepFolder, WritesTheOutputReplacesAnEarlierOneAndRefusesAnEntryAsOutput) {
    ASSERT_EQ(Form1->FileListBox1->Directory(), deep);
    joinInto("out");
    EXPECT_TRUE(isConfirmation(join(), "Files Merged as out.mpg. View Result?"));
    EXPECT_EQ(readFileHere("out.mpg"), "first second");
    EXPECT_EQ(Form1->FileListBox1->Items()->Count(), 3) << "the output is listed";

    writeFileHere("out.mpg", "an earlier file, to be replaced");
    EXPECT_TRUE(isConfirmation(join(), "Files Merged as out.mpg. View Result?"));
    EXPECT_EQ(readFileHere("out.mpg"), "first second");
    const std::vector<std::string> names{"a.mpg", "b.mpg", "out.mpg"};
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, names) << "no temporary file is left";

    Form1->Edit1->clear();
    typeDestination("a");
    EXPECT_TRUE(isErrorBox(errorBoxFor([] { QTest::mouseClick(Form1->Button2, Qt::LeftButton); }),
                           "\"a.mpg\" is in the join list; choose another destination name."));
    EXPECT_EQ(readFileHere("a.mpg"), "first ");
    EXPECT_EQ(os::GetCurrentDirectoryA(), deep);
}

// Below the limit, at it, just above it, and far above it.
INSTANTIATE_TEST_SUITE_P(Lengths, JoinInADeepFolder,
                         ::testing::Values(DeepFolder{"BelowTheLimit", PATH_MAX - 1},
                                           DeepFolder{"AtTheLimit", PATH_MAX},
                                           DeepFolder{"AboveTheLimit", PATH_MAX + 1},
                                           DeepFolder{"FarAboveTheLimit", PATH_MAX + 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name the system refuses still fails with its reason, however deep the folder.
TEST_F(MainWindow, AnOutputNameTooLongInADeepFolderIsRefusedWithTheSystemsReason) {
    stop();
    testing_support::makeNestedFoldersOfLength(PATH_MAX + 100 - folder.path().size());
    writeFileHere("a.mpg", "first ");
    start();
    addFile("a.mpg");
    const std::string name(300, 'x');
    typeDestination(name.c_str());
    EXPECT_TRUE(
        isErrorBox(errorBoxFor([] { QTest::mouseClick(Form1->Button2, Qt::LeftButton); }),
                   "Cannot create \"" + name + ".mpg\": " + std::strerror(ENAMETOOLONG) + "."));
}

}  // namespace
