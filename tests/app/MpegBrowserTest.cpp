#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "support/Folders.h"
#include "support/app/MainWindow.h"
#include "support/posix/RefusedFolder.h"
#include "support/posix/TestVolumes.h"
#include "support/posix/WithoutRootRights.h"
#include "support/toolkit/ErrorBox.h"
#include "support/toolkit/WidgetTesting.h"

using testing_support::currentDirectory;
using testing_support::entriesOf;
using testing_support::errorBoxFor;
using testing_support::ModalBoxSeen;
using testing_support::RefusedFolder;
using testing_support::TestVolumes;
using testing_support::volumeOf;

namespace {

using Names = std::vector<std::string>;

enum class Opening { DoubleClick, EnterKey };

void PrintTo(Opening how, std::ostream* out) {
    *out << (how == Opening::DoubleClick ? "double click" : "Enter");
}

// The window started in a fresh folder that holds MPEG files, sub-folders and the mount point
// "usb" of a volume of the test's own, labelled "STICK":
//
//   a.mpg  clips/{a.mpg b.mpg notes.txt 2024/}  other/{a.mpg b.mpg}  usb/{u.mpg sub/}
class Browsing : public MainWindow {
  public:
    void SetUp() override {
        stop();
        folder.writeFile("a.mpg", "top ");
        folder.makeFolder("clips/2024");
        folder.writeFile("clips/a.mpg", "clips-a ");
        folder.writeFile("clips/b.mpg", "clips-b ");
        folder.writeFile("clips/notes.txt", "");
        folder.makeFolder("other");
        folder.writeFile("other/a.mpg", "other-a ");
        folder.writeFile("other/b.mpg", "other-b ");
        folder.makeFolder("usb/sub");
        folder.writeFile("usb/u.mpg", "usb-u ");
        volumes.mount(usb, "STICK", "vfat");
        start();
    }

    std::string at(const std::string& relative) const {
        return relative.empty() ? folder.path() : folder.path() + "/" + relative;
    }

    static int rowOf(const std::string& name) {
        return testing_support::lastRowOf(*Form1->DirectoryListBox1->Items(), name);
    }

    static void open(int row, Opening how = Opening::DoubleClick) {
        QListWidget* list = Form1->DirectoryListBox1;
        ASSERT_GE(row, 0);
        if (how == Opening::DoubleClick) {
            testing_support::doubleClickRow(*list, row);
        } else {
            testing_support::clickRow(*list, row);
            QTest::keyClick(list, Qt::Key_Return);
        }
    }

    // Opens the sub-folder `name` of the folder shown.
    static void openFolder(const std::string& name, Opening how = Opening::DoubleClick) {
        open(rowOf(name), how);
    }

    // The row of the folder shown: the last of the path from its volume's root.
    static int currentRow() {
        const std::string shown = Form1->DirectoryListBox1->Directory();
        const std::string below = shown.substr(volumeOf(shown).size());
        return static_cast<int>(std::count(below.begin(), below.end(), '/') +
                                (below.empty() || below.starts_with('/') ? 0 : 1));
    }

    // Opens the folder `levels` above the folder shown, by its entry in the path.
    static void openUp(int levels = 1) { open(currentRow() - levels); }

    // Picks the entry of the volume on `mountPoint` in the drive selector's drop-down list;
    // `whileOpen` runs while the list is down.
    static void pickDrive(const std::string& mountPoint,
                          const std::function<void()>& whileOpen = {}) {
        const std::vector<std::string> drives =
            testing_support::drivesListed(*Form1->DriveComboBox1);
        const auto found = std::find(drives.begin(), drives.end(), mountPoint);
        ASSERT_NE(found, drives.end()) << "not a drive entry: " << mountPoint;
        ASSERT_TRUE(testing_support::pickFromPopup(
            *Form1->DriveComboBox1, static_cast<int>(found - drives.begin()), whileOpen));
    }

    enum class After { Change, Failure };

    // The invariant: the current directory, the file list's folder and the folder list's
    // current folder are `path`, and the drive selector shows its volume, except after a
    // failed change of drive. After a change the current folder's entry is highlighted; a
    // failure leaves the highlight where the user put it.
    void expectShown(const std::string& path, After after = After::Change,
                     bool driveFollows = true) const {
        SCOPED_TRACE("shown: " + path);
        EXPECT_EQ(currentDirectory(), path);
        EXPECT_EQ(Form1->FileListBox1->Directory(), path);
        EXPECT_EQ(Form1->DirectoryListBox1->Directory(), path);
        const std::string volume = volumeOf(path);
        const toolkit::TDirectoryListBox* folders = Form1->DirectoryListBox1;
        if (after == After::Change) {
            ASSERT_GE(folders->ItemIndex(), 0);
            EXPECT_EQ(folders->Items()->Strings(folders->ItemIndex()),
                      path == volume ? path : path.substr(path.rfind('/') + 1));
        }
        if (driveFollows) {
            EXPECT_EQ(Form1->DriveComboBox1->Drive(), volume);
        }
    }

    static Names files() { return entriesOf(*Form1->FileListBox1->Items()); }
    static Names joinList() { return entriesOf(*Form1->ListBox1->Items()); }

    // The error box of a browser's failure: the message with its full stop.
    static ::testing::AssertionResult isErrorBox(const ModalBoxSeen& seen,
                                                 const std::string& message) {
        return testing_support::isErrorBox(seen, message + ".");
    }

    // For the cases of a table, which act from outside the fixture.
    const testing_support::TemporaryFolder& temporary() const { return folder; }
    void type(const char* text) { typeDestination(text); }
    void refuse(const std::string& relative, int error) {
        refused = std::make_unique<RefusedFolder>(at(relative), error);
    }

    TestVolumes volumes{folder.path()};
    const std::string usb = folder.path() + "/usb";
    std::unique_ptr<RefusedFolder> refused;
};

TEST_F(Browsing, StartsOnTheLaunchFolderInEveryControl) {
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    const Names entries = entriesOf(*Form1->DirectoryListBox1->Items());
    const Names after(entries.begin() + Form1->DirectoryListBox1->ItemIndex() + 1, entries.end());
    EXPECT_EQ(after, (Names{"clips", "other", "usb"}));
    const QString volume = QString::fromStdString(volumeOf(folder.path())).toLower();
    EXPECT_TRUE(Form1->DriveComboBox1->currentText().startsWith(volume))
        << Form1->DriveComboBox1->currentText().toStdString();
    EXPECT_EQ(Form1->FilterComboBox1->currentText(), QStringLiteral("Mpeg files"));
}

class OpeningAFolder : public Browsing, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningAFolder, BringsEveryControlAndTheCurrentDirectoryThere) {
    addFile("a.mpg");
    pickFile("a.mpg");
    openFolder("clips", GetParam());
    expectShown(at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    EXPECT_EQ(joinList(), (Names{"a.mpg"}));

    openFolder("2024", GetParam());
    expectShown(at("clips/2024"));
    EXPECT_TRUE(files().empty());

    openUp(2);
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningAFolder,
                         ::testing::Values(Opening::DoubleClick, Opening::EnterKey));

TEST_F(Browsing, ChoosingAnotherDriveOpensItsCurrentFolder) {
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
    pickDrive(volumeOf(folder.path()));
    expectShown(at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    pickDrive(usb);
    expectShown(usb + "/sub");
}

TEST_F(Browsing, TheDriveSelectorsRepeatedNotificationsChangeNothing) {
    openFolder("clips");
    pickFile("a.mpg");
    folder.writeFile("clips/later.mpg", "");
    pickDrive(volumeOf(folder.path()));
    Form1->DriveComboBox1->CreateWnd();
    expectShown(at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));  // not read again
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
}

TEST_F(Browsing, OpeningTheMountPointOfAnotherVolumeMovesTheDriveSelectorThere) {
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

TEST_F(Browsing, SelectingTheFilterEntryReadsNothingAndChangesNothing) {
    openFolder("clips");
    pickFile("b.mpg");
    folder.writeFile("clips/later.mpg", "");
    QComboBox* filter = Form1->FilterComboBox1;
    ASSERT_TRUE(testing_support::pickFromPopup(*filter, 0));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    expectShown(at("clips"));
}

TEST_F(Browsing, AClickInTheFolderListOnlyMovesTheHighlight) {
    pickFile("a.mpg");
    testing_support::clickRow(*Form1->DirectoryListBox1, rowOf("other"));
    QTest::keyClick(Form1->DirectoryListBox1, Qt::Key_Up);
    EXPECT_EQ(Form1->DirectoryListBox1->ItemIndex(), rowOf("clips"));
    EXPECT_EQ(currentDirectory(), folder.path());
    EXPECT_EQ(Form1->DirectoryListBox1->Directory(), folder.path());
    EXPECT_EQ(Form1->FileListBox1->Directory(), folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
}

TEST_F(Browsing, OpeningTheCurrentFoldersEntryRaisesNothingAndReadsNothing) {
    pickFile("a.mpg");
    folder.writeFile("later.mpg", "");
    open(Form1->DirectoryListBox1->ItemIndex(), Opening::DoubleClick);
    open(Form1->DirectoryListBox1->ItemIndex(), Opening::EnterKey);
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
}

TEST_F(Browsing, SelectingAFileChangesNothingElse) {
    openFolder("clips");
    pickFile("b.mpg");
    expectShown(at("clips"));
    EXPECT_EQ(Form1->DirectoryListBox1->ItemIndex(), rowOf("clips"));
    EXPECT_TRUE(joinList().empty());
}

TEST_F(Browsing, AJoinListsItsOutputInTheFolderShownWithNoSelection) {
    openFolder("clips");
    addFile("b.mpg");
    addFile("a.mpg");
    pickFile("a.mpg");
    typeDestination("joined");
    EXPECT_TRUE(join().shown);
    EXPECT_EQ(folder.readFile("clips/joined.mpg"), "clips-b clips-a ");
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg", "joined.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
    expectShown(at("clips"));
}

// A user's whole road: a sub-folder, files picked there, up and into another folder, Join.
TEST_F(Browsing, FilesPickedInOneFolderJoinInTheFolderShownAtJoinTime) {
    openFolder("clips");
    addFile("b.mpg");
    addFile("a.mpg");
    EXPECT_EQ(joinList(), (Names{"b.mpg", "a.mpg"}));
    openUp();
    openFolder("other", Opening::EnterKey);
    expectShown(at("other"));
    EXPECT_EQ(joinList(), (Names{"b.mpg", "a.mpg"}));
    typeDestination("out");
    EXPECT_TRUE(join().shown);
    EXPECT_EQ(folder.readFile("other/out.mpg"), "other-b other-a ");
    EXPECT_FALSE(std::filesystem::exists(at("clips/out.mpg")));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg", "out.mpg"}));
    expectShown(at("other"));
}

// Every failure of the browser: the message in the error box, and afterwards the window as it
// was and the program going on.
struct FailureCase {
    const char* name;
    std::function<void(Browsing&)> breakIt;  // after start-up, before the action
    std::function<void(Browsing&)> act;
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class BrowsingFailure : public Browsing, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BrowsingFailure, IsShownAndLeavesTheBrowserAsItWas) {
    openFolder("clips");
    addFile("a.mpg");
    pickFile("b.mpg");
    const Names entries = entriesOf(*Form1->DirectoryListBox1->Items());
    GetParam().breakIt(*this);
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] { GetParam().act(*this); }), GetParam().message));
    refused.reset();
    expectShown(at("clips"), After::Failure);
    EXPECT_EQ(entriesOf(*Form1->DirectoryListBox1->Items()), entries);
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    EXPECT_EQ(joinList(), (Names{"a.mpg"}));

    openUp();
    expectShown(folder.path());
    EXPECT_EQ(files(), (Names{"a.mpg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowsingFailure,
    ::testing::Values(
        FailureCase{"FolderAccessDenied", [](Browsing& t) { t.refuse("clips/2024", EACCES); },
                    [](Browsing&) { Browsing::openFolder("2024"); }, "File access denied"},
        FailureCase{"FolderRemovedMeanwhile", [](Browsing&) { std::filesystem::remove("2024"); },
                    [](Browsing&) { Browsing::openFolder("2024", Opening::EnterKey); },
                    "File not found"},
        FailureCase{"FolderReplacedByAFile",
                    [](Browsing& t) {
                        std::filesystem::remove("2024");
                        t.temporary().writeFile("clips/2024", "");
                    },
                    [](Browsing&) { Browsing::openFolder("2024"); }, "Invalid filename"},
        FailureCase{"FolderReplacedByALinkLoop",
                    [](Browsing&) {
                        std::filesystem::remove("2024");
                        EXPECT_EQ(::symlink("2024", "2024"), 0);
                    },
                    [](Browsing&) { Browsing::openFolder("2024"); }, "Invalid filename"},
        FailureCase{"TooManyOpenFiles", [](Browsing& t) { t.refuse("clips/2024", EMFILE); },
                    [](Browsing&) { Browsing::openFolder("2024"); }, "Too many open files"},
        FailureCase{"FolderOnAVolumeNotReady",
                    [](Browsing& t) { t.refuse("clips/2024", ENOMEDIUM); },
                    [](Browsing&) { Browsing::openFolder("2024"); }, "I/O error 21"},
        FailureCase{"AnyOtherError", [](Browsing& t) { t.refuse("clips/2024", ETIMEDOUT); },
                    [](Browsing&) { Browsing::openFolder("2024"); }, "I/O error 110"},
        FailureCase{"RefreshAfterAJoinOfAFolderGone",
                    [](Browsing& t) {
                        t.type("joined");
                        t.refuse("clips", ENOENT);
                    },
                    [](Browsing&) { QTest::mouseClick(Form1->Button2, Qt::LeftButton); },
                    "File not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// The drive selector keeps showing the drive chosen; the rest stays on the folder shown, and
// every later notification of the selector tries that drive again.
TEST_F(Browsing, ADriveThatIsNotReadyIsReportedEachTimeItIsChosen) {
    openFolder("clips");
    pickFile("a.mpg");
    refuse("usb", EIO);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(isErrorBox(errorBoxFor([&] { pickDrive(usb); }), "I/O error 21"));
        expectShown(at("clips"), After::Change, false);
        EXPECT_EQ(Form1->DriveComboBox1->Drive(), usb);
        EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
        EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    }
    EXPECT_TRUE(
        isErrorBox(errorBoxFor([&] { Form1->DriveComboBox1->CreateWnd(); }), "I/O error 21"));
    refused.reset();
    pickDrive(usb);
    expectShown(usb);
    EXPECT_EQ(files(), (Names{"u.mpg"}));
}

TEST_F(Browsing, ADriveThatIsGoneIsReportedAsNotReady) {
    pickDrive(usb);
    pickDrive(volumeOf(folder.path()));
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
// and a folder that is still there can be opened.
TEST_F(Browsing, TheFolderShownRemovedWhileShown) {
    openFolder("clips");
    pickFile("a.mpg");
    struct stat shown {};
    ASSERT_EQ(::stat(".", &shown), 0);
    std::filesystem::remove_all(at("clips"));
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] { openFolder("2024"); }), "File not found"));
    // The refresh a join ends with.
    EXPECT_TRUE(isErrorBox(errorBoxFor([&] {
                               toolkit::RaiseEvent(
                                   [](TObject*) { Form1->FileListBox1->RereadFolder(); }, Form1);
                           }),
                           "File not found"));
    struct stat current {};
    ASSERT_EQ(::stat(".", &current), 0);
    EXPECT_EQ(current.st_ino, shown.st_ino);
    EXPECT_EQ(Form1->DirectoryListBox1->Directory(), at("clips"));
    EXPECT_EQ(Form1->FileListBox1->Directory(), at("clips"));
    EXPECT_EQ(files(), (Names{"a.mpg", "b.mpg"}));
    openUp();
    expectShown(folder.path());
    EXPECT_EQ(rowOf("clips"), -1);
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

TEST_F(Browsing, AFolderOfTwentyThousandFilesListsItsMpegFiles) {
    folder.makeFolder("many");
    for (int i = 0; i < 20000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "many/%05d.%s", i, i % 20 == 0 ? "mpg" : "dat");
        const int fd = ::open(name, O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    stop();
    start();
    openFolder("many", Opening::EnterKey);
    expectShown(at("many"));
    ASSERT_EQ(Form1->FileListBox1->Items()->Count(), 1000);
    EXPECT_EQ(Form1->FileListBox1->Items()->Strings(0), "00000.mpg");
    EXPECT_EQ(Form1->FileListBox1->Items()->Strings(999), "19980.mpg");
}

}  // namespace
