/*
 * Runs whole joins through the main window and checks the bytes written, the prompt, the progress
 * bar and what is opened, then breaks joins and checks the message and that the folder is
 * unchanged. The usual course is to write files while the window is stopped, start it, add
 * entries, type a name and press Join. Failures come from changed files, from functions replaced
 * in the os::syscalls() table under a ScopedSyscalls declared beforehand, or from AsOrdinaryUser,
 * which lowers the thread's file rights.
 */
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>

#include "MainWindowFixture.h"
#include "os/FileApi.h"
#include "os/posix/Syscalls.h"

using testing_support::ModalBox;
using testing_support::ModalBoxSeen;

namespace {

std::string bytes(size_t size, char seed) {
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        // 7 * i repeats in its low eight bits after 256 bytes, and 8192 is a multiple of 256, so
        // without i / 8192 the blocks of 8192 bytes would be alike and two swapped ones would go
        // unseen. With seed 1, byte 0 is 1, byte 1 is 8 and byte 8192 is 1 + 57344 + 1, which the
        // cast cuts to 2.
        data[i] = static_cast<char>(seed + i * 7 + i / 8192);
    }
    return data;
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// While it lives, this thread meets the file system's permissions as an ordinary user
// ("nobody") would, also when the tests run as root. What it reaches must be open to others.
class AsOrdinaryUser {
  public:
    // On Linux, moving the file system user ID away from 0 also takes away the capabilities that
    // override file permissions, and going back to 0 returns them; the effective user stays root.
    // An ordinary user is bound by the permissions already, so nothing is changed then.
    AsOrdinaryUser() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_) {
            ::setfsgid(nobody);
            ::setfsuid(nobody);
        }
    }
    ~AsOrdinaryUser() {
        if (wasRoot_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // setfsuid reports no error: it returns the ID that was in force before the call. Called with
    // -1, which is no valid ID, it changes nothing and so tells the current one, which shows
    // whether the constructor's change took effect.
    bool Works() const {
        return !wasRoot_ || ::setfsuid(static_cast<uid_t>(-1)) == static_cast<int>(nobody);
    }

  private:
    static constexpr uid_t nobody = 65534;
    bool wasRoot_;
};

}  // namespace

// The files are written before the window starts, and the entries are picked from its file list.
// Names in `files` must differ, because the expected bytes are looked up by name and a double
// would be counted twice.
struct JoinCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> entries;
};

void PrintTo(const JoinCase& c, std::ostream* out) {
    *out << c.what;
}

class JoinBytes : public MainWindow, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinBytes, TheOutputIsTheEntriesBytesInListOrder) {
    const JoinCase& c = GetParam();
    stop();
    std::string expected;
    for (const auto& [name, content] : c.files) {
        folder.writeFile(name, content);
    }
    start();
    for (const std::string& entry : c.entries) {
        addFile(entry);
        // Takes the bytes from the row, not from the disk, so the expectation does not rest on
        // what was written. For "repeats" it grows to AAAA, AAAAbb and AAAAbbAAAA.
        for (const auto& [name, content] : c.files) {
            if (name == entry) {
                expected += content;
            }
        }
    }
    typeDestination("out");
    const ModalBoxSeen seen = join();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(folder.readFile("out.mpg"), expected);
}

// The block sizes are a full 8192 bytes, one more, and a single byte, 16386 in all. "large" joins
// 3 MiB and 17 bytes with itself, so the second copy starts at an odd offset. The odd names hold
// bytes that are not valid UTF-8, a leading dash, a blank and an upper-case extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinBytes,
    ::testing::Values(
        JoinCase{"repeats", {{"a.mpg", "AAAA"}, {"b.mpg", "bb"}}, {"a.mpg", "b.mpg", "a.mpg"}},
        JoinCase{"zero_length_between",
                 {{"a.mpg", "first"}, {"empty.mpg", ""}, {"c.mpg", "last"}},
                 {"a.mpg", "empty.mpg", "c.mpg"}},
        JoinCase{"block_sizes",
                 {{"x.mpg", bytes(8192, 1)}, {"y.mpg", bytes(8193, 2)}, {"z.mpg", bytes(1, 3)}},
                 {"x.mpg", "y.mpg", "z.mpg"}},
        JoinCase{"large", {{"big.mpg", bytes(3 * 1024 * 1024 + 17, 4)}}, {"big.mpg", "big.mpg"}},
        JoinCase{"odd_names",
                 {{"-n.mpg", "dash"}, {"caf\xe9\xff.mpg", "latin"}, {"sp ace.MPEG", "space"}},
                 {"caf\xe9\xff.mpg", "-n.mpg", "sp ace.MPEG"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MainWindow, AnEmptyJoinListGivesAnEmptyOutputReplacingAnEarlierOne) {
    restartWith({{"out.mpg", "earlier"}});
    typeDestination("out");
    click(Form1->Button3);  // no file selected: Join is enabled all the same
    ASSERT_TRUE(Form1->Button2->isEnabled());
    const ModalBoxSeen seen = join();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(folder.readFile("out.mpg"), "");
}

TEST_F(MainWindow, TheCompletionPromptAsksToViewTheOutputByItsName) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("clip.mpg");
    // No bar position is negative, so this value gives away a callback that did not run. The
    // position has to be taken in the callback, as the bar is empty again once the click returns.
    int positionWhileOpen = -1;
    ModalBox box(QStringLiteral("No"));
    box.whileOpen([&] { positionWhileOpen = Form1->ProgressBar1->Position(); });
    click(Form1->Button2);
    const ModalBoxSeen& seen = box.seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Confirm");
    // The extension is added to what was typed, even if the name has one already: clip.mpg becomes
    // clip.mpg.mpg.
    EXPECT_EQ(seen.text, "Files Merged as clip.mpg.mpg. View Result?");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList{"&Yes", "&No"}));
    EXPECT_EQ(seen.defaultButton, "&Yes");
    EXPECT_TRUE(seen.centredOnScreen);
    EXPECT_EQ(positionWhileOpen, 1000);
    EXPECT_EQ(Form1->ProgressBar1->Max(), 1000);
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    EXPECT_EQ(folder.readFile("clip.mpg.mpg"), "A");
    EXPECT_TRUE(opened.urls.isEmpty());
    // The new file is listed, nothing selected.
    EXPECT_EQ(texts(Form1->FileListBox1), (QStringList{"a.mpg", "clip.mpg.mpg"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
}

TEST_F(MainWindow, OnlyYesOpensTheResult) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("out");
    for (auto answer : {ModalBox::Answer::EscapeKey, ModalBox::Answer::CloseBox}) {
        ModalBox box(QString(), answer);
        click(Form1->Button2);
        EXPECT_TRUE(box.seen().shown);
        EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    }
    EXPECT_TRUE(join("No").shown);
    EXPECT_TRUE(opened.urls.isEmpty());

    EXPECT_TRUE(join("Yes").shown);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0],
              QUrl::fromLocalFile(QString::fromStdString(folder.path() + "/out.mpg")));
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
}

// Names longer than any fixed buffer reach the file system and the desktop whole.
TEST_F(MainWindow, LongNamesArePassedWhole) {
    std::string longName(200, 'x');
    longName += ".mpg";
    restartWith({{longName, "long"}});
    addFile(longName);
    const QString destination(150, QChar('d'));
    typeDestination(destination);
    selectJoinEntry(0);
    click(Form1->Button5);
    const ModalBoxSeen seen = join("Yes");
    EXPECT_EQ(seen.text, "Files Merged as " + destination + ".mpg. View Result?");
    EXPECT_EQ(folder.readFile(destination.toStdString() + ".mpg"), "long");
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[0].fileName().toStdString(), longName);
    EXPECT_EQ(opened.urls[1].fileName(), destination + ".mpg");
}

TEST_F(MainWindow, EnterAnswersYes) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("out");
    ModalBox enter(QString(), ModalBox::Answer::EnterKey);
    click(Form1->Button2);
    ASSERT_TRUE(enter.seen().shown);
    EXPECT_EQ(opened.urls.size(), 1);
}

TEST_F(MainWindow, ADestinationWithAFolderPartWritesThereAndIsShownAsTyped) {
    folder.makeFolder("work");
    stop();
    folder.writeFile("work/a.mpg", "A");
    // Changed while the window is stopped, because it starts in the current directory; "../out" is
    // then taken from work and lands in the test folder itself.
    ASSERT_EQ(::chdir("work"), 0);
    start();
    addFile("a.mpg");
    typeDestination("../out");
    const ModalBoxSeen seen = join("Yes");
    EXPECT_EQ(seen.text, "Files Merged as ../out.mpg. View Result?");
    EXPECT_EQ(folder.readFile("out.mpg"), "A");
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].path(), QString::fromStdString(folder.path() + "/work/../out.mpg"));
    // Not written into the folder shown, so not listed there.
    EXPECT_EQ(texts(Form1->FileListBox1), QStringList{"a.mpg"});
}

TEST_F(MainWindow, AnEmptyDestinationTouchesNothing) {
    // ".mpg" is the name an empty destination would give with the extension added, so a join that
    // went ahead would overwrite this file.
    restartWith({{"a.mpg", "A"}, {".mpg", "earlier"}});
    addFile("a.mpg");
    ModalBox box(QStringLiteral("No"));
    // Calls the handler itself, as the button is disabled while the name is empty and a click
    // would not arrive.
    Form1->Button2Click(Form1->Button2);
    QTest::qWait(50);
    EXPECT_FALSE(box.seen().shown);
    EXPECT_EQ(folder.readFile(".mpg"), "earlier");
    // A join sets the maximum to 1000; 100 shows that the handler returned before that.
    EXPECT_EQ(Form1->ProgressBar1->Max(), 100);
}

TEST_F(MainWindow, TwoJoinsInARowEachSweepTheBarFromEmpty) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("out");
    for (int round = 0; round < 2; ++round) {
        int positionWhileOpen = -1;
        ModalBox box(QStringLiteral("No"));
        box.whileOpen([&] { positionWhileOpen = Form1->ProgressBar1->Position(); });
        click(Form1->Button2);
        EXPECT_EQ(positionWhileOpen, 1000);
        EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    }
}

TEST_F(MainWindow, EntriesResolveInTheFolderShownAtJoinTime) {
    restartWith({{"a.mpg", "from here"}});
    addFile("a.mpg");
    typeDestination("out");
    folder.writeFile("a.mpg", "changed since it was added");
    join();
    EXPECT_EQ(folder.readFile("out.mpg"), "changed since it was added");
}

TEST_F(MainWindow, TheSampleFilesJoin) {
    const std::string samples = QUILLECT_SAMPLES_DIR;
    const std::vector<std::string> names{"a.mpg", "b.mpg", "c.mpeg"};
    for (const std::string& name : names) {
        if (!std::filesystem::is_regular_file(samples + "/" + name)) {
            GTEST_SKIP() << "the sample files are not at " << samples;
        }
    }
    std::string expected;
    stop();
    for (const std::string& name : names) {
        folder.writeFile(name, folder.readFile(samples + "/" + name));
    }
    start();
    // An order other than that of the names, so that joining in file list order would give
    // different bytes.
    for (const std::string name : {"c.mpeg", "a.mpg", "b.mpg"}) {
        addFile(name);
        expected += folder.readFile(name);
    }
    typeDestination("joined");
    join();
    EXPECT_EQ(folder.readFile("joined.mpg"), expected);
}

// A read may return less than it was asked for anywhere in a file: only end of file ends an
// entry.
TEST_F(MainWindow, ShortReadsDoNotEndAnEntry) {
    const std::string first = bytes(20000, 1);
    const std::string second = bytes(3 * 8192 + 5, 2);
    restartWith({{"a.mpg", first}, {"b.mpg", second}});
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("out");
    os::ScopedSyscalls restore;
    // Gives at most 1000 bytes a time, so the 20000 bytes of the first entry take at least 20
    // reads and the 24581 of the second at least 25. Code that took a short read for the end would
    // keep just the first 1000 bytes of an entry.
    os::syscalls().read = [](int fd, void* buffer, size_t count) {
        return ::read(fd, buffer, std::min<size_t>(count, 1000));
    };
    const ModalBoxSeen seen = join();
    EXPECT_EQ(seen.text, "Files Merged as out.mpg. View Result?");
    EXPECT_EQ(folder.readFile("out.mpg"), first + second);
}

// More than the file layer holds back to write behind.
constexpr size_t largerThanWrittenBehind = 16 * os::FileBlockSize;

// Every failure stops the join with the system's reason, shows no prompt, empties the bar and
// leaves what was under the output name exactly as it was.
struct FailureCase {
    const char* what;
    std::string destination;
    std::vector<std::string> entries;  // added in this order; all exist when added
    std::function<void(testing_support::TemporaryFolder&)> breakIt;  // after adding
    std::string message;
    bool asOrdinaryUser = false;  // joins as a user without root's rights
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.what;
}

class JoinFailure : public MainWindow, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(JoinFailure, IsReportedAndLosesNothing) {
    const FailureCase& c = GetParam();
    stop();
    folder.writeFile("a.mpg", bytes(20000, 5));
    folder.writeFile("big.mpg", bytes(largerThanWrittenBehind, 6));
    folder.writeFile("b.mpg", "B");
    folder.writeFile("out.mpg", "earlier");
    folder.makeFolder("dir.mpg");
    ASSERT_EQ(::symlink("out.mpg", "link.mpg"), 0);
    start();
    for (const std::string& entry : c.entries) {
        addFile(entry);
    }
    typeDestination(QString::fromStdString(c.destination));
    os::ScopedSyscalls restore;
    if (c.breakIt) {
        c.breakIt(folder);
    }
    // Read after breakIt, which may itself remove or replace a file, so that a difference found
    // later is the join's own.
    const std::set<std::string> before = namesIn(folder.path());
    // Optional, so that the rights are given up just in the rows that ask for it, and not before
    // the files are written and broken. Leaving by GTEST_SKIP restores them too, through the
    // destructor.
    std::optional<AsOrdinaryUser> user;
    if (c.asOrdinaryUser) {
        // Others must be able to create files here, or the row would fail at the output for the
        // wrong reason. It comes before the rights are dropped, since changing the mode takes the
        // owner or root.
        ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
        user.emplace();
        if (!user->Works()) {
            GTEST_SKIP() << "cannot give up root's rights";
        }
    }
    const ModalBoxSeen seen = join("OK");
    user.reset();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title.toStdString(), errorBoxTitle());
    EXPECT_EQ(seen.text.toStdString(), c.message);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesIn(folder.path()), before);  // no temporary file left behind
    EXPECT_TRUE(opened.urls.isEmpty());
}

namespace {

void removeFile(testing_support::TemporaryFolder&, const char* name) {
    ::unlink(name);
}

// Leaves room for `bytes` more on the disk.
void fillTheDiskAfter(size_t bytes) {
    // Static, so that the lambda can reach it without a capture and it outlives this function. A
    // call sets it anew, so nothing is carried over from an earlier row.
    static size_t room;
    room = bytes;
    os::syscalls().write = [](int fd, const void* buffer, size_t count) -> ssize_t {
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        // Writes what still fits, as a filling disk does: with room for 1500, writes of 1000 give
        // 1000, then 500, then the error above. Writes through the table count together, whichever
        // file they go to.
        const ssize_t n = ::write(fd, buffer, std::min(count, room));
        // A failed write returns -1, which must not be taken off the room: converted to size_t it
        // would make the room larger.
        room -= static_cast<size_t>(std::max<ssize_t>(n, 0));
        return n;
    };
}

}  // namespace

// Opening a FIFO for reading normally waits for a writer, so the join has to refuse it without
// waiting. A read-only out.mpg needs a check of its own, because replacing a file by renaming asks
// for rights on the folder, not on the file. In the last row link.mpg leads to out.mpg, and the
// message names the output, not the link.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinFailure,
    ::testing::Values(
        FailureCase{"missing_entry",
                    "out",
                    {"a.mpg", "b.mpg"},
                    [](auto& f) { removeFile(f, "b.mpg"); },
                    "Cannot open \"b.mpg\": No such file or directory."},
        FailureCase{"entry_became_a_folder",
                    "out",
                    {"b.mpg"},
                    [](auto&) {
                        ::unlink("b.mpg");
                        ::mkdir("b.mpg", 0755);
                    },
                    "Cannot open \"b.mpg\": Is a directory."},
        FailureCase{"entry_became_a_fifo",
                    "out",
                    {"a.mpg", "b.mpg"},
                    [](auto&) {
                        ::unlink("b.mpg");
                        ::mkfifo("b.mpg", 0644);
                    },
                    "Cannot open \"b.mpg\": Operation not supported."},
        FailureCase{"read_fails_half_way",
                    "out",
                    {"a.mpg"},
                    [](auto&) {
                        static int reads;
                        // The static count outlives a run, so it starts again here; otherwise a
                        // repeated run would not fail at its second read.
                        reads = 0;
                        os::syscalls().read = [](int fd, void* b, size_t n) -> ssize_t {
                            if (++reads == 2) {
                                errno = EIO;
                                return -1;
                            }
                            // With at most 10000 bytes a read, the first takes no more than half
                            // of the 20000 in a.mpg, so the second, which fails, still falls
                            // inside the entry.
                            return ::read(fd, b, std::min<size_t>(n, 10000));
                        };
                    },
                    "Cannot read \"a.mpg\": Input/output error."},
        FailureCase{"disk_full",
                    "out",
                    {"a.mpg", "b.mpg"},
                    [](auto&) { fillTheDiskAfter(0); },
                    "Cannot write \"out.mpg\": No space left on device."},
        // More than is written behind: the failure ends the join before the next entry.
        FailureCase{"disk_fills_before_an_entry_that_cannot_be_opened",
                    "out",
                    {"big.mpg", "b.mpg"},
                    [](auto& f) {
                        // big.mpg is 16 blocks long, so this room runs out inside it. b.mpg is
                        // gone as well, and the expected message shows that the write error is
                        // reported before b.mpg is tried.
                        fillTheDiskAfter(os::FileBlockSize + 1000);
                        removeFile(f, "b.mpg");
                    },
                    "Cannot write \"out.mpg\": No space left on device."},
        FailureCase{"output_cannot_replace_the_earlier_one",
                    "out",
                    {"a.mpg"},
                    [](auto&) {
                        // Fails at the step where the new file is to take the place of the earlier
                        // one, so the temporary file has to be removed and out.mpg left alone.
                        os::syscalls().renameat2 = [](int, const char*, int, const char*,
                                                      unsigned) {
                            errno = EPERM;
                            return -1;
                        };
                    },
                    "Cannot create \"out.mpg\": Operation not permitted."},
        FailureCase{"entry_without_read_permission",
                    "new",
                    {"a.mpg", "b.mpg"},
                    [](auto&) { ::chmod("b.mpg", 0); },
                    "Cannot open \"b.mpg\": Permission denied.",
                    true},
        FailureCase{"output_read_only",
                    "out",
                    {"a.mpg"},
                    [](auto&) { ::chmod("out.mpg", 0444); },
                    "Cannot create \"out.mpg\": Permission denied.",
                    true},
        FailureCase{"output_folder_missing",
                    "nowhere/out",
                    {"a.mpg"},
                    nullptr,
                    "Cannot create \"nowhere/out.mpg\": No such file or directory."},
        FailureCase{"output_is_a_folder",
                    "dir",
                    {"a.mpg"},
                    nullptr,
                    "Cannot create \"dir.mpg\": Is a directory."},
        FailureCase{"output_name_too_long",
                    std::string(300, 'n'),
                    {"a.mpg"},
                    nullptr,
                    "Cannot create \"" + std::string(300, 'n') + ".mpg\": File name too long."},
        FailureCase{"output_is_an_entry",
                    "out",
                    {"a.mpg", "out.mpg"},
                    nullptr,
                    "\"out.mpg\" is in the join list; choose another destination name."},
        FailureCase{"output_is_an_entry_through_a_link",
                    "out",
                    {"link.mpg"},
                    nullptr,
                    "\"out.mpg\" is in the join list; choose another destination name."}),
    [](const auto& info) { return std::string(info.param.what); });
