#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <filesystem>

#include "support/Folders.h"
#include "support/TemporaryFolder.h"
#include "support/posix/NestedFolders.h"
#include "support/posix/RefusedFolder.h"
#include "support/posix/TestVolumes.h"
#include "support/posix/WithoutRootRights.h"
#include "support/toolkit/ErrorBox.h"
#include "support/toolkit/RaisedMessage.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/Exception.h"
#include "toolkit/TApplication.h"
#include "toolkit/TCustomListBox.h"
#include "toolkit/TDirectoryListBox.h"
#include "toolkit/TDriveComboBox.h"
#include "toolkit/TFileListBox.h"

using testing_support::currentDirectory;
using testing_support::entriesOf;
using testing_support::messageRaisedBy;
using testing_support::RefusedFolder;
using testing_support::TemporaryFolder;
using testing_support::TestVolumes;
using testing_support::volumeOf;
using testing_support::WithoutRootRights;
using toolkit::EInOutError;
using toolkit::TDirectoryListBox;
using toolkit::TDriveComboBox;

namespace {

using Names = std::vector<std::string>;

/// The entries from the root of `folder`'s volume down to `folder`.
Names PathEntries(const std::string& folder) {
    const std::string root = volumeOf(folder);
    Names entries{root};
    for (const auto& part : std::filesystem::path(folder.substr(root.size())).relative_path()) {
        entries.push_back(part.string());
    }
    return entries;
}

Names Concatenated(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The list, the current directory and the highlight all on `folder`, and the list's drive the
/// volume that holds it.
void ExpectShowing(const TDirectoryListBox& list, const std::string& folder) {
    EXPECT_EQ(list.Directory(), folder);
    EXPECT_EQ(currentDirectory(), folder);
    EXPECT_EQ(list.Drive(), volumeOf(folder));
    const Names path = PathEntries(folder);
    ASSERT_EQ(list.ItemIndex(), static_cast<int>(path.size()) - 1);
    EXPECT_EQ(list.Items()->Strings(list.ItemIndex()), path.back());
}

/// A folder list on a fresh folder that is the current directory, counting its change
/// notifications.
class DirectoryListBoxTest : public ::testing::Test {
  protected:
    void Start() {
        list = std::make_unique<TDirectoryListBox>(nullptr);
        list->OnChange = [this](toolkit::TObject* sender) {
            EXPECT_EQ(sender, list.get());
            ++changes;
            // Whoever is told finds the list settled on the folder it announces.
            EXPECT_EQ(currentDirectory(), list->Directory());
        };
        list->resize(200, 400);
        ASSERT_TRUE(testing_support::showActive(*list));
    }

    int Row(const std::string& name) const {
        return testing_support::lastRowOf(*list->Items(), name);
    }

    void DoubleClick(int row) { testing_support::doubleClickRow(*list, row); }

    void ExpectOn(const std::string& folder) { ExpectShowing(*list, folder); }

    TemporaryFolder folder;
    std::unique_ptr<TDirectoryListBox> list;
    int changes = 0;
};

TEST_F(DirectoryListBoxTest, ShowsThePathFromTheVolumeRootDownToTheCurrentFolderThenItsSubFolders) {
    folder.makeFolder("inner");
    std::filesystem::current_path(folder.path() + "/inner");
    for (const char* name : {"b", "A", "c", ".hidden"}) {
        folder.makeFolder(std::string("inner/") + name);
    }
    folder.writeFile("inner/file", "");
    folder.writeFile("inner/clip.mpg", "");
    ASSERT_EQ(::symlink("c", "link"), 0);
    ASSERT_EQ(::symlink("file", "file-link"), 0);
    ASSERT_EQ(::symlink("missing", "dangling"), 0);
    ASSERT_EQ(::symlink("loop-b", "loop-a"), 0);
    ASSERT_EQ(::symlink("loop-a", "loop-b"), 0);
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    Start();

    const std::string inner = folder.path() + "/inner";
    EXPECT_EQ(list->Directory(), inner);
    const Names path = PathEntries(inner);
    EXPECT_EQ(entriesOf(*list->Items()), Concatenated(path, {"A", "b", "c", "link"}));
    const int current = static_cast<int>(path.size()) - 1;
    EXPECT_EQ(list->ItemIndex(), current);
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->data(toolkit::IndentRole).toInt(), std::min(row, current + 1))
            << "row " << row;
    }
    EXPECT_EQ(list->item(0)->text().toStdString(), volumeOf(inner));
    EXPECT_EQ(changes, 0);
}

TEST_F(DirectoryListBoxTest, AClickOrTheArrowKeysOnlyMoveTheHighlight) {
    folder.makeFolder("a");
    folder.makeFolder("b");
    Start();
    const int current = list->ItemIndex();
    testing_support::clickRow(*list, Row("a"));
    EXPECT_EQ(list->ItemIndex(), Row("a"));
    QTest::keyClick(list.get(), Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), Row("b"));
    QTest::keyClick(list.get(), Qt::Key_Up);
    QTest::keyClick(list.get(), Qt::Key_Up);
    EXPECT_EQ(list->ItemIndex(), current);
    QTest::keyClick(list.get(), Qt::Key_Up);
    EXPECT_EQ(list->ItemIndex(), current - 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list->Directory(), folder.path());
    EXPECT_EQ(currentDirectory(), folder.path());
}

TEST_F(DirectoryListBoxTest, ADoubleClickOpensASubFolderAndTheCurrentFolderIsHighlightedAgain) {
    folder.makeFolder("clips/2024");
    folder.makeFolder("clips/2023");
    folder.makeFolder("other");
    Start();
    DoubleClick(Row("clips"));
    EXPECT_EQ(changes, 1);
    ExpectOn(folder.path() + "/clips");
    EXPECT_EQ(entriesOf(*list->Items()),
              Concatenated(PathEntries(folder.path() + "/clips"), {"2023", "2024"}));
}

TEST_F(DirectoryListBoxTest, EnterOpensTheHighlightedEntryUpOrDown) {
    folder.makeFolder("clips/2024");
    std::filesystem::current_path(folder.path() + "/clips");
    Start();
    QTest::keyClick(list.get(), Qt::Key_Down);
    ASSERT_EQ(list->ItemIndex(), Row("2024"));
    QTest::keyClick(list.get(), Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    ExpectOn(folder.path() + "/clips/2024");

    // Two levels up, to the folder the test started in.
    QTest::keyClick(list.get(), Qt::Key_Up);
    QTest::keyClick(list.get(), Qt::Key_Up);
    QTest::keyClick(list.get(), Qt::Key_Enter);
    EXPECT_EQ(changes, 2);
    ExpectOn(folder.path());
    EXPECT_EQ(entriesOf(*list->Items()), Concatenated(PathEntries(folder.path()), {"clips"}));
}

TEST_F(DirectoryListBoxTest, OpeningTheCurrentFoldersOwnEntryDoesNothing) {
    folder.makeFolder("sub");
    Start();
    const int current = list->ItemIndex();
    folder.makeFolder("added-later");
    DoubleClick(current);
    QTest::keyClick(list.get(), Qt::Key_Return);
    list->OpenEntry(current);
    EXPECT_EQ(changes, 0);
    // Not read again either: the folder made meanwhile is not listed.
    EXPECT_EQ(Row("added-later"), -1);
    ExpectOn(folder.path());
}

TEST_F(DirectoryListBoxTest, ALinkToAFolderOpensTheFolderItLeadsTo) {
    folder.makeFolder("real/inside");
    ASSERT_EQ(::symlink("real", "shortcut"), 0);
    ASSERT_EQ(::symlink(".", "itself"), 0);
    Start();
    DoubleClick(Row("shortcut"));
    ExpectOn(folder.path() + "/real");
    EXPECT_EQ(entriesOf(*list->Items()),
              Concatenated(PathEntries(folder.path() + "/real"), {"inside"}));
    list->OpenEntry(Row("real") - 1);
    DoubleClick(Row("itself"));
    ExpectOn(folder.path());
    EXPECT_EQ(changes, 3);
}

TEST_F(DirectoryListBoxTest, NamesOfAnyBytesAreListedAndOpened) {
    const Names odd{"-rf", "caf\xe9", "line\nbreak", "\xff\xfe", " lead and trail "};
    for (const std::string& name : odd) {
        folder.makeFolder(name);
        folder.makeFolder(name + "/" + name);
    }
    Start();
    for (const std::string& name : odd) {
        SCOPED_TRACE(name);
        ASSERT_GE(Row(name), 0);
        list->OpenEntry(Row(name));
        ExpectOn(folder.path() + "/" + name);
        EXPECT_EQ(entriesOf(*list->Items()),
                  Concatenated(PathEntries(folder.path() + "/" + name), {name}));
        list->OpenEntry(list->ItemIndex() - 1);
        ExpectOn(folder.path());
    }
    // A newline shows as its picture, so that every entry stays one line.
    EXPECT_EQ(list->item(Row("line\nbreak"))->text(), QStringLiteral("line\u240Abreak"));
}

TEST_F(DirectoryListBoxTest, FoldersDeeperThanAnyPathTheSystemTakesAtOnce) {
    const std::string level(200, 'd');
    // About 5000 characters, made from inside.
    const std::string deep = folder.path() + "/" + testing_support::makeNestedFolders(level, 25);
    ASSERT_EQ(::mkdir("bottom", 0755), 0);
    Start();
    ExpectOn(deep);
    list->OpenEntry(Row("bottom"));
    ExpectOn(deep + "/bottom");
    list->OpenEntry(list->ItemIndex() - 2);
    ExpectOn(deep.substr(0, deep.rfind('/')));
    EXPECT_EQ(entriesOf(*list->Items()),
              Concatenated(PathEntries(deep.substr(0, deep.rfind('/'))), {level}));
}

// Between the folder list's reading and the file list's, a link in the folder comes to lead to
// a file instead of a folder, which leaves the folder itself untouched: the file list shows
// what the one reading found.
TEST_F(DirectoryListBoxTest, AChangeOfFolderIsReadOnceForBothLists) {
    folder.makeFolder("clips");
    folder.makeFolder("targets/x.mpg");
    ASSERT_EQ(::symlink("../targets/x.mpg", "clips/link.mpg"), 0);
    folder.writeFile("clips/plain.mpg", "");
    Start();
    toolkit::TFileListBox files(nullptr);
    files.CreateWnd();
    files.SetMask("*.mpg");
    list->OnChange = [&](toolkit::TObject*) {
        std::filesystem::remove(folder.path() + "/targets/x.mpg");
        folder.writeFile("targets/x.mpg", "");
        files.SetDirectory(list->Directory(), list->FreshReading());
    };
    list->OpenEntry(Row("clips"));
    EXPECT_EQ(entriesOf(*list->Items()),
              Concatenated(PathEntries(folder.path() + "/clips"), {"link.mpg"}));
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"plain.mpg"}));
    files.RereadFolder();
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"link.mpg", "plain.mpg"}));
}

// The reading is the change's own: once its notification is over, or for another folder, the
// file list reads the folder as it is then.
TEST_F(DirectoryListBoxTest, TheFreshReadingIsOfferedOnlyWhileItsChangeIsRaised) {
    folder.makeFolder("clips");
    folder.makeFolder("other");
    folder.writeFile("other/o.mpg", "");
    Start();
    EXPECT_EQ(list->FreshReading(), nullptr);
    const toolkit::FolderReading* offered = nullptr;
    list->OnChange = [&](toolkit::TObject*) { offered = list->FreshReading(); };
    list->OpenEntry(Row("clips"));
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->folder, folder.path() + "/clips");
    EXPECT_EQ(list->FreshReading(), nullptr);

    toolkit::TFileListBox files(nullptr);
    files.CreateWnd();
    files.SetMask("*.mpg");
    folder.writeFile("clips/late.mpg", "");
    const toolkit::FolderReading empty{folder.path() + "/clips", {}};
    files.SetDirectory(folder.path() + "/other", &empty);  // of another folder: not taken
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"o.mpg"}));
    files.SetDirectory(folder.path() + "/clips", &empty);
    EXPECT_EQ(entriesOf(*files.Items()), Names{});
    files.SetDirectory(folder.path() + "/other");
    files.SetDirectory(folder.path() + "/clips");
    EXPECT_EQ(entriesOf(*files.Items()), (Names{"late.mpg"}));
}

struct OpenFailure {
    const char* name;
    int error;
    const char* message;
};

void PrintTo(const OpenFailure& c, std::ostream* out) {
    *out << c.name;
}

class DirectoryListBoxFailureTest : public DirectoryListBoxTest,
                                    public ::testing::WithParamInterface<OpenFailure> {};

// The error reaches the application's error box, and the list stays exactly as it was.
TEST_P(DirectoryListBoxFailureTest, AFolderThatCannotBeEnteredChangesNothing) {
    folder.makeFolder("locked");
    folder.makeFolder("open");
    Start();
    const Names before = entriesOf(*list->Items());
    {
        RefusedFolder refused(folder.path() + "/locked", GetParam().error);
        EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list->OpenEntry(Row("locked")); }),
                  GetParam().message);
        ExpectOn(folder.path());
        EXPECT_EQ(entriesOf(*list->Items()), before);

        // Opened by the user, the error is shown in the box and the program goes on.
        testing_support::clickRow(*list, Row("locked"));
        EXPECT_TRUE(testing_support::isErrorBox(
            testing_support::errorBoxFor([&] { QTest::keyClick(list.get(), Qt::Key_Return); }),
            toolkit::ErrorBoxText(GetParam().message)));
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(list->Directory(), folder.path());
        EXPECT_EQ(currentDirectory(), folder.path());
    }
    list->OpenEntry(Row("open"));
    ExpectOn(folder.path() + "/open");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DirectoryListBoxFailureTest,
    ::testing::Values(OpenFailure{"AccessDenied", EACCES, "File access denied"},
                      OpenFailure{"NotPermitted", EPERM, "File access denied"},
                      OpenFailure{"Removed", ENOENT, "File not found"},
                      OpenFailure{"NoLongerAFolder", ENOTDIR, "Invalid filename"},
                      OpenFailure{"LinkLoop", ELOOP, "Invalid filename"},
                      OpenFailure{"TooManyOpenFiles", EMFILE, "Too many open files"},
                      OpenFailure{"NotReady", EIO, "I/O error 21"},
                      OpenFailure{"StaleNetworkFolder", ESTALE, "I/O error 21"},
                      OpenFailure{"TimedOut", ETIMEDOUT, "I/O error 110"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectoryListBoxTest, AFolderWithoutTheRightToEnterItIsRefused) {
    ASSERT_TRUE(WithoutRootRights::works());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    folder.makeFolder("locked");
    ASSERT_EQ(::chmod("locked", 0700), 0);
    Start();
    WithoutRootRights user;
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod("locked", 0), 0);
    }
    EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list->OpenEntry(Row("locked")); }),
              "File access denied");
    ExpectOn(folder.path());
    EXPECT_EQ(changes, 0);
}

TEST_F(DirectoryListBoxTest, TheCurrentFolderRemovedWhileShown) {
    folder.makeFolder("shown/sub");
    std::filesystem::current_path(folder.path() + "/shown");
    Start();
    const int subRow = Row("sub");
    std::filesystem::remove_all(folder.path() + "/shown");
    EXPECT_EQ(messageRaisedBy<EInOutError>([&] { list->OpenEntry(subRow); }), "File not found");
    EXPECT_EQ(list->Directory(), folder.path() + "/shown");
    EXPECT_EQ(changes, 0);
    // Its parent is still there to go to.
    list->OpenEntry(list->ItemIndex() - 1);
    ExpectOn(folder.path());
    EXPECT_EQ(entriesOf(*list->Items()), PathEntries(folder.path()));
}

/// A folder list and the drive selector linked to it, with a volume of the test's own mounted on
/// the sub-folder "usb" of a fresh folder that is the current directory.
class ChangeOfDriveTest : public ::testing::Test {
  protected:
    ChangeOfDriveTest() {
        folder.makeFolder("usb/clips/2024");
        folder.makeFolder("here");
        volumes.mount(usb, "STICK", "vfat");
        std::filesystem::current_path(folder.path() + "/here");
        list = std::make_unique<TDirectoryListBox>(nullptr);
        list->SetDriveComboBox(&drives);
        list->OnChange = [this](toolkit::TObject*) { ++changes; };
        start = list->Drive();
    }

    void ExpectOn(const std::string& path) { ExpectShowing(*list, path); }

    std::string ExpectError(const std::string& mountPoint) {
        return messageRaisedBy<EInOutError>([&] { list->SetDrive(mountPoint); });
    }

    TemporaryFolder folder;
    TestVolumes volumes{folder.path()};
    const std::string usb = folder.path() + "/usb";
    TDriveComboBox drives{nullptr};  // made before the volume on "usb" is mounted
    std::unique_ptr<TDirectoryListBox> list;
    std::string start;
    int changes = 0;
};

TEST_F(ChangeOfDriveTest, TheCurrentFoldersOwnDriveOrNoneChangesNothing) {
    list->SetDrive(start);
    list->SetDrive("");
    EXPECT_EQ(changes, 0);
    ExpectOn(folder.path() + "/here");
}

TEST_F(ChangeOfDriveTest, AVolumeOpensFirstOnItsMountPointThenOnTheFolderLastShownOnIt) {
    list->SetDrive(usb);
    EXPECT_EQ(changes, 1);
    ExpectOn(usb);
    EXPECT_EQ(entriesOf(*list->Items()), (std::vector<std::string>{usb, "clips"}));
    EXPECT_EQ(drives.Drive(), usb);

    list->OpenEntry(1);
    ExpectOn(usb + "/clips");
    list->SetDrive(start);
    ExpectOn(folder.path() + "/here");
    EXPECT_EQ(drives.Drive(), start);
    list->SetDrive(usb);
    ExpectOn(usb + "/clips");
    EXPECT_EQ(changes, 4);
}

TEST_F(ChangeOfDriveTest, AFolderLastShownThatIsGoneGivesWayToTheMountPoint) {
    list->SetDrive(usb);
    list->OpenEntry(1);
    list->SetDrive(start);
    std::filesystem::remove_all(usb + "/clips");
    list->SetDrive(usb);
    ExpectOn(usb);

    // One that cannot be entered any more, too.
    folder.makeFolder("usb/clips");
    list->OpenEntry(1);
    list->SetDrive(start);
    RefusedFolder refused(usb + "/clips", EACCES);
    list->SetDrive(usb);
    ExpectOn(usb);
}

TEST_F(ChangeOfDriveTest, AVolumeThatIsGoneOrNotReadyIsReportedAndChangesNothing) {
    const std::vector<std::string> entries = entriesOf(*list->Items());
    {
        RefusedFolder refused(usb, EIO);
        EXPECT_EQ(ExpectError(usb), "I/O error 21");
    }
    volumes.unmount(usb);
    // Its empty mount point is still a folder, but not the volume.
    EXPECT_EQ(ExpectError(usb), "I/O error 21");
    EXPECT_EQ(changes, 0);
    ExpectOn(folder.path() + "/here");
    EXPECT_EQ(entriesOf(*list->Items()), entries);
    EXPECT_EQ(drives.Drive(), start);

    volumes.mount(usb);
    list->SetDrive(usb);
    ExpectOn(usb);
}

TEST_F(ChangeOfDriveTest, OpeningAFolderOnAnotherVolumeMovesTheLinkedDriveSelectorToIt) {
    TDriveComboBox unlinked(nullptr);
    list->SetDrive(start);
    list->OpenEntry(static_cast<int>(list->ItemIndex()) - 1);
    ASSERT_EQ(list->Directory(), folder.path());
    const auto entries = entriesOf(*list->Items());
    list->OpenEntry(
        static_cast<int>(std::find(entries.begin(), entries.end(), "usb") - entries.begin()));
    ExpectOn(usb);
    EXPECT_EQ(drives.Drive(), usb);
    EXPECT_EQ(unlinked.Drive(), start);
    TDriveComboBox later(nullptr);
    EXPECT_EQ(later.Drive(), usb);
}

}  // namespace
