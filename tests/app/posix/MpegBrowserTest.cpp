// The window's browser on POSIX: volumes of the test's own that come and go, folders refused
// through the system-call seam or by permissions, links, names of any bytes, and a folder
// removed while it is shown.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "support/Drives.h"
#include "support/Folders.h"
#include "support/app/Browsing.h"
#include "support/linux/TestVolumes.h"
#include "support/posix/RefusedFolder.h"
#include "support/posix/WithoutRootRights.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/WidgetTesting.h"

using testing_support::currentDirectory;
using testing_support::driveOf;
using testing_support::entriesOf;
using testing_support::errorBoxFor;
using testing_support::ModalBoxSeen;
using testing_support::RefusedFolder;
using testing_support::TestVolumes;

namespace {

using Names = std::vector<std::string>;

// Entering the folder `relative` of the test's own fails with `error` until the case's failure
// is shown.
void refuse(Browsing& t, const std::string& relative, int error) {
    t.fault = std::make_shared<RefusedFolder>(t.at(relative), error);
}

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

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowsingFailure,
    ::testing::Values(
        BrowsingFailureCase{"FolderAccessDenied",
                            [](Browsing& t) { refuse(t, "clips/2024", EACCES); },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "File access denied"},
        BrowsingFailureCase{"FolderReplacedByAFile",
                            [](Browsing& t) {
                                std::filesystem::remove("2024");
                                t.temporary().writeFile("clips/2024", "");
                            },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "Invalid filename"},
        BrowsingFailureCase{"FolderReplacedByALinkLoop",
                            [](Browsing&) {
                                std::filesystem::remove("2024");
                                EXPECT_EQ(::symlink("2024", "2024"), 0);
                            },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "Invalid filename"},
        BrowsingFailureCase{"TooManyOpenFiles",
                            [](Browsing& t) { refuse(t, "clips/2024", EMFILE); },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "Too many open files"},
        BrowsingFailureCase{"FolderOnAVolumeNotReady",
                            [](Browsing& t) { refuse(t, "clips/2024", ENOMEDIUM); },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "I/O error 21"},
        BrowsingFailureCase{"AnyOtherError",
                            [](Browsing& t) { refuse(t, "clips/2024", ETIMEDOUT); },
                            [](Browsing&) { Browsing::openFolder("2024"); }, "I/O error 110"},
        BrowsingFailureCase{"RefreshAfterAJoinOfAFolderGone",
                            [](Browsing& t) {
                                t.type("joined");
                                refuse(t, "clips", ENOENT);
                            },
                            [](Browsing&) { QTest::mouseClick(Form1->Button2, Qt::LeftButton); },
                            "File not found"}),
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

TEST_F(Browsing, AFolderWithoutTheRightToEnterItIsAccessDenied) {
    ASSERT_TRUE(testing_support::WithoutRootRights::works());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(at("clips").c_str(), 0700), 0);
    ModalBoxSeen seen;
    {
        testing_support::WithoutRootRights user;
        if (::geteuid() != 0) {
            ASSERT_EQ(::chmod(at("clips").c_str(), 0), 0);
        }
        seen = errorBoxFor([&] { openFolder("clips"); });
    }
    EXPECT_TRUE(isErrorBox(seen, "File access denied"));
    expectShown(folder.path(), After::Failure);
    EXPECT_EQ(Form1->DirectoryListBox1->ItemIndex(), rowOf("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg"}));
}

// The current folder goes away under the window: what is shown stays, the error says why,
// and a folder that is still there can be opened. Windows refuses to remove a folder that is a
// process's current directory.
TEST_F(Browsing, TheFolderShownRemovedWhileShown) {
    openFolder("clips");
    pickFile("a.mpg");
    struct stat shown{};
    ASSERT_EQ(::stat(".", &shown), 0);
    std::filesystem::remove_all(at("clips"));
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] { openFolder("2024"); }), "File not found"));
    // The refresh a join ends with.
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] {
                               toolkit::RaiseEvent(
                                   [](toolkit::TObject*) { Form1->FileListBox1->RereadFolder(); },
                                   Form1);
                           }),
                           "File not found"));
    struct stat current{};
    ASSERT_EQ(::stat(".", &current), 0);
    EXPECT_EQ(current.st_ino, shown.st_ino);
    EXPECT_EQ(Form1->DirectoryListBox1->Directory(), at("clips"));
    EXPECT_EQ(Form1->FileListBox1->Directory(), at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    openUp();
    expectShown(folder.path());
    EXPECT_EQ(rowOf("clips"), -1);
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
    const std::string gone = ": No such file or directory";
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

// Names of any bytes, and links, from the folder list to the joined file.
TEST_F(Browsing, OddNamesAndLinksBrowseAndJoin) {
    const Names odd{"-rf", "caf\xe9 \xff", "two\nlines", "--help"};
    for (const std::string& name : odd) {
        folder.makeFolder("odd/" + name);
        folder.writeFile("odd/" + name + "/" + name + ".mpg", name + ";");
    }
    ASSERT_EQ(::symlink("-rf", "odd/link"), 0);
    ASSERT_EQ(::symlink("..", "odd/-rf/up"), 0);
    ASSERT_EQ(::symlink("nowhere", "odd/dangling"), 0);
    ASSERT_EQ(::symlink("a", "odd/b"), 0);
    ASSERT_EQ(::symlink("b", "odd/a"), 0);
    stop();
    start();
    openFolder("odd");
    const Names entries = entriesOf(*Form1->DirectoryListBox1->Items());
    const Names after(entries.begin() + Form1->DirectoryListBox1->ItemIndex() + 1, entries.end());
    EXPECT_EQ(after, (Names{"--help", "-rf", "caf\xe9 \xff", "link", "two\nlines"}));
    typeDestination("-out");
    for (const std::string& name : odd) {
        SCOPED_TRACE(name);
        openFolder(name);
        expectShown(at("odd/" + name));
        addFile(name + ".mpg");
        EXPECT_TRUE(join().shown);
        EXPECT_EQ(folder.readFile("odd/" + name + "/-out.mpg"), name + ";");
        Names listed = files();
        std::sort(listed.begin(), listed.end());
        Names expected{"-out.mpg", name + ".mpg"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
        selectJoinEntry(0);
        click(Form1->Button4);
        openUp();
    }
    // A link opens the folder it leads to, a link to a parent folder goes up.
    openFolder("link");
    expectShown(at("odd/-rf"));
    openFolder("up");
    expectShown(at("odd"));
}

}  // namespace
