// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's browser on Linux: volumes of the test's own in its mount table that come and go,
// the codes of Linux's own for a folder that cannot be entered, and the system's words for a
// folder removed while it is shown, and folders above a deep one that can be searched, not read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/DeepFolders.h"
#include "support/Drives.h"
#include "support/app/Browsing.h"
#include "support/app/posix/RefusedBrowsingFolder.h"
#include "support/linux/TestVolumes.h"
#include "support/posix/WithoutRootRights.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/WidgetTesting.h"

using testing_support::driveOf;
using testing_support::errorBoxFor;
using testing_support::TestVolumes;

namespace {

using Names = std::vector<std::string>;

// The browsing tree with "usb" the mount point of a volume of the test's own, labelled "STICK".
class BrowsingVolumes : public Browsing {
  public:
    void SetUp() override {
        stop();
        makeTree();
        volumes.mount(usb, "STICK", "vfat");
        start();
    }

    TestVolumes volumes{folder.path()};
    const std::string usb = folder.path() + "/usb";
};

TEST_F(BrowsingVolumes, ChoosingAnotherDriveOpensItsCurrentFolder) {
    openFolder("clips");
    pickFile("b.mpg");
    pickDrive(usb);
    expectShown(usb);
    EXPECT_EQ(files(), (Names{"u.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    EXPECT_TRUE(Form1->DriveComboBox1->currentText().endsWith(QStringLiteral("/usb stick")))
        << Form1->DriveComboBox1->currentText().toStdString();

    openFolder("sub");
    expectShown(usb + "/sub");
    // Back on the first volume, in the folder last shown on it; then again on the stick.
    pickDrive(driveOf(folder.path()));
    expectShown(at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    pickDrive(usb);
    expectShown(usb + "/sub");
}

TEST_F(BrowsingVolumes, OpeningTheMountPointOfAnotherVolumeMovesTheDriveSelectorThere) {
    ASSERT_EQ(::symlink("../../clips", "usb/sub/to-clips"), 0);
    openFolder("usb");
    expectShown(usb);
    EXPECT_EQ(Form1->DriveComboBox1->Drive(), usb);
    // The volume's root is the top of the path.
    EXPECT_EQ(Form1->DirectoryListBox1->Items()->Strings(0), usb);
    EXPECT_EQ(Form1->DirectoryListBox1->ItemIndex(), 0);
    openFolder("sub");
    openFolder("to-clips");
    expectShown(at("clips"));
}

// ENOMEDIUM is Linux's own, and 110 is ETIMEDOUT's number there.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowsingFailure,
    ::testing::Values(BrowsingFailureCase{"FolderOnAVolumeNotReady",
                                          [](Browsing& t) { refuse(t, "clips/2024", ENOMEDIUM); },
                                          [](Browsing&) { Browsing::openFolder("2024"); },
                                          "I/O error 21"},
                      BrowsingFailureCase{
                          "AnyOtherError", [](Browsing& t) { refuse(t, "clips/2024", ETIMEDOUT); },
                          [](Browsing&) { Browsing::openFolder("2024"); }, "I/O error 110"}),
    [](const auto& info) { return std::string(info.param.name); });

// The drive selector keeps showing the drive chosen; the rest stays on the folder shown, and
// every later notification of the selector tries that drive again.
TEST_F(BrowsingVolumes, ADriveThatIsNotReadyIsReportedEachTimeItIsChosen) {
    openFolder("clips");
    pickFile("a.mpg");
    refuse(*this, "usb", EIO);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(isErrorBox(errorBoxFor([&] { pickDrive(usb); }), "I/O error 21"));
        expectShown(at("clips"), After::Change, false);
        EXPECT_EQ(Form1->DriveComboBox1->Drive(), usb);
        EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
        EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    }
    EXPECT_TRUE(
        isErrorBox(errorBoxFor([&] { Form1->DriveComboBox1->CreateWnd(); }), "I/O error 21"));
    fault.reset();
    pickDrive(usb);
    expectShown(usb);
    EXPECT_EQ(files(), (Names{"u.mpg"}));
}

TEST_F(BrowsingVolumes, ADriveThatIsGoneIsReportedAsNotReady) {
    pickDrive(usb);
    pickDrive(driveOf(folder.path()));
    // Taken away while the list is down, after the entries were listed.
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] { pickDrive(usb, [&] { volumes.unmount(usb); }); }),
                           "I/O error 21"));
    expectShown(folder.path(), After::Change, false);
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    // Opening a folder brings the selector back to the volume shown.
    openFolder("other");
    expectShown(at("other"));
}

// A join or Play in a folder removed while it is shown writes and opens nothing anywhere: no
// other folder stands in for the one that is gone, and the error says why.
TEST_F(Browsing, AJoinOrPlayInAFolderRemovedWhileShownTouchesNoOtherFolder) {
    openFolder("clips");
    // A name no other folder holds, to see whether one took the removed folder's place.
    const std::string destination = "removed-" + std::to_string(::getpid());
    const std::string output = destination + ".mpg";
    typeDestination(QString::fromStdString(destination));
    click(Form1->Button3);  // nothing picked: adds nothing, enables Join
    std::filesystem::remove_all(at("clips"));
    const std::string gone = ": No such file or directory";  // in GNU's words
    for (const bool withEntries : {false, true}) {
        SCOPED_TRACE(withEntries ? "with an entry" : "with none");
        if (withEntries) {
            addFile("a.mpg");
            selectJoinEntry(0);
            EXPECT_TRUE(isErrorBox(errorBoxFor([&] { click(Form1->Button5); }),
                                   "Cannot open \"a.mpg\"" + gone));
        }
        ASSERT_TRUE(Form1->Button2->isEnabled());
        EXPECT_TRUE(isErrorBox(errorBoxFor([&] { click(Form1->Button2); }),
                               "Cannot create \"" + output + "\"" + gone));
        EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    }
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_FALSE(std::filesystem::exists("/" + output));
    EXPECT_FALSE(std::filesystem::exists(at(output)));
    openUp();
    expectShown(folder.path());
    folder.writeFile("a.mpg", "A");
    EXPECT_TRUE(join().shown);
    EXPECT_EQ(folder.readFile(output), "A");
}

// Gives the folders above a deep folder the rights `mode` while it lives, and their own back
// after: from `top`, the start of `relative`, down to the folder above its last.
class FoldersAboveWithRights {
  public:
    FoldersAboveWithRights(const std::string& top, const std::string& relative, mode_t mode)
        : top_(top), relative_(relative) {
        Give(mode);
    }
    ~FoldersAboveWithRights() { Give(0755); }
    FoldersAboveWithRights(const FoldersAboveWithRights&) = delete;
    FoldersAboveWithRights& operator=(const FoldersAboveWithRights&) = delete;

  private:
    // Each by its name in the one above, which a path of any length reaches.
    void Give(mode_t mode) const {
        EXPECT_EQ(::chmod(top_.c_str(), mode), 0);
        int above = ::open(top_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const std::string below = relative_.substr(0, relative_.rfind('/'));
        for (std::size_t start = 0; start < below.size() && above >= 0;) {
            const std::size_t end = std::min(below.find('/', start), below.size());
            const std::string name = below.substr(start, end - start);
            EXPECT_EQ(::fchmodat(above, name.c_str(), mode, 0), 0) << name;
            const int next = ::openat(above, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(above);
            above = next;
            start = end + 1;
        }
        if (above >= 0) {
            ::close(above);
        }
    }

    std::string top_;
    std::string relative_;
};

// Stepping through the folder list in a tree deeper than one call of the system takes asks the
// system for no folder's path: it would rebuild each by reading every folder above it, which
// fails where those may be searched but not read.
TEST_F(MainWindow, StepsThroughDeepFoldersWhoseFoldersAboveCannotBeRead) {
    ASSERT_TRUE(testing_support::WithoutRootRights::works());
    stop();
    const std::string relative = testing_support::makeDeepFolders();
    const std::string deep = folder.at(relative);
    for (const char* name : {"a", "b"}) {
        ASSERT_EQ(::mkdir(name, 0755), 0);
        std::ofstream(std::string(name) + "/" + name + ".mpg") << name;
    }
    start();
    ASSERT_EQ(Form1->FileListBox1->Directory(), deep);
    const FoldersAboveWithRights searchOnly(folder.path(), relative, 0311);
    if (const std::string why = testing_support::WithoutRootRights::whyNotIn(folder.path());
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    testing_support::WithoutRootRights user;
    QListWidget* folders = Form1->DirectoryListBox1;
    const auto open = [folders](int row) {
        ASSERT_GE(row, 0);
        testing_support::clickRow(*folders, row);
        QTest::keyClick(folders, Qt::Key_Return);
    };
    for (const std::string name : {"a", "b"}) {
        SCOPED_TRACE(name);
        open(testing_support::lastRowOf(*Form1->DirectoryListBox1->Items(), name));
        EXPECT_EQ(Form1->FileListBox1->Directory(), deep + "/" + name);
        EXPECT_EQ(testing_support::entriesOf(*Form1->FileListBox1->Items()),
                  (Names{name + ".mpg"}));
        open(Form1->DirectoryListBox1->ItemIndex() - 1);
        EXPECT_EQ(Form1->FileListBox1->Directory(), deep);
        EXPECT_EQ(Form1->DirectoryListBox1->Directory(), deep);
    }
}

}  // namespace
