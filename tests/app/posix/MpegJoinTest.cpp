// The join where only POSIX gives what a case needs: names of any bytes, links, FIFOs, paths
// kept as typed, permissions that root's rights would pass, system calls made to fail, and the
// words for a name too long.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "os/FileApi.h"
#include "os/posix/Syscalls.h"
#include "support/FillingDisk.h"
#include "support/PatternedBytes.h"
#include "support/app/JoinCases.h"
#include "support/app/MainWindow.h"
#include "support/posix/WithoutRootRights.h"
#include "support/toolkit/PaintRecorder.h"

using testing_support::FillingDisk;
using testing_support::ModalBoxSeen;
using testing_support::patternedBytes;
using testing_support::WithoutRootRights;

// Drives the join through the main window and checks the message shown and the bytes on disk.
// Obstacles come from the folder itself, from functions put into os::SyscallsInForce(), or from
// running without root's rights. A ScopedSyscalls guard stands before each replacement, so the
// real calls return when the test ends. The failure suites share one path: SetUp, then prepare()
// to spoil what the window already shows, then a join inside expectReportedAndNothingLost. The
// names in this first case include bytes that are not valid UTF-8, a leading dash and a space.
INSTANTIATE_TEST_SUITE_P(AnyBytes, JoinBytes,
                         ::testing::Values(JoinCase{"odd_names",
                                                    {{"-n.mpg", "dash"},
                                                     {"caf\xe9\xff.mpg", "latin"},
                                                     {"sp ace.MPEG", "space"}},
                                                    {"caf\xe9\xff.mpg", "-n.mpg", "sp ace.MPEG"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MainWindow, ADestinationWithAFolderPartWritesThereAndIsShownAsTyped) {
    folder.makeFolder("work");
    // The window is down while the process changes folder, so it comes up in work and resolves the
    // relative names against it.
    stop();
    folder.writeFile("work/a.mpg", "A");
    ASSERT_EQ(::chdir("work"), 0);
    start();
    addFile("a.mpg");
    typeDestination("../out");
    const ModalBoxSeen seen = join(QStringLiteral("Yes"));
    EXPECT_EQ(seen.text, QStringLiteral("Files Merged as ../out.mpg. View Result?"));
    EXPECT_EQ(folder.readFile("out.mpg"), "A");
    ASSERT_EQ(opened.urls.size(), 1);
    // The typed part is appended to the current folder and not shortened: work/../out.mpg stays as
    // it is, though it leads to the out.mpg read above.
    EXPECT_EQ(opened.urls[0].path(), QString::fromStdString(folder.path() + "/work/../out.mpg"));
    // Not written into the folder shown, so not listed there.
    EXPECT_EQ(texts(Form1->FileListBox1), QStringList{QStringLiteral("a.mpg")});
}

// A read may return less than it was asked for anywhere in a file: only end of file ends an
// entry.
TEST_F(MainWindow, ShortReadsDoNotEndAnEntry) {
    const std::string first = patternedBytes(20000, 1);
    // This is 24581 bytes, so at 1000 bytes a read it takes 24 full reads and one of 581, then the
    // end of file. A copy that stopped at the first short read would keep only 1000 bytes of each
    // entry.
    const std::string second = patternedBytes(3 * 8192 + 5, 2);
    restartWith({{"a.mpg", first}, {"b.mpg", second}});
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("out");
    os::ScopedSyscalls restore;
    os::SyscallsInForce().read = [](int fd, void* buffer, size_t count) {
        // The cap only lowers a request, so the count never exceeds the buffer, and a real end of
        // file still comes back as 0.
        return ::read(fd, buffer, std::min<size_t>(count, 1000));
    };
    const ModalBoxSeen seen = join();
    EXPECT_EQ(seen.text, QStringLiteral("Files Merged as out.mpg. View Result?"));
    EXPECT_EQ(folder.readFile("out.mpg"), first + second);
}

// The sweep shows no real progress; the user sees the full bar for as long as the copy takes.
TEST_F(MainWindow, TheFullBarIsOnTheScreenBeforeTheFirstInputIsOpened) {
    restartWith({{"a.mpg", "A"}, {"b.mpg", "B"}});
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("out");
    // Static, so that the replacement for openat can reach both without capturing anything.
    static testing_support::PaintRecorder* recorder;
    static std::vector<int> paintedWhenOpened;
    testing_support::PaintRecorder bar(Form1->ProgressBar1);
    recorder = &bar;
    // A static vector keeps its contents if the test runs again in the same process, and old
    // paints would then pass for new ones.
    paintedWhenOpened.clear();
    os::ScopedSyscalls restore;
    os::SyscallsInForce().openat = [](int folder, const char* path, int flags, mode_t mode) {
        if (std::string(path) == "a.mpg") {
            // A copy taken at the moment of opening: paints that come later, during or after the
            // copying, do not count.
            paintedWhenOpened = recorder->painted;
        }
        return ::openat(folder, path, flags, mode);
    };
    EXPECT_TRUE(join().shown);
    // Empty means that nothing was painted in time or that a.mpg was never opened under this name.
    // It must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(paintedWhenOpened.empty());
    EXPECT_EQ(paintedWhenOpened.back(), 1000);
    EXPECT_LE(paintedWhenOpened.size(), size_t{toolkit::TProgressBar::PaintsPerSweep} + 1)
        << "a sweep is painted a few times, not at every step";
}

// Failures the system gives only when a test makes its calls fail, or only on POSIX.
class PosixJoinFailure : public JoinFailure {
  public:
    // A disk that a case fills, given back at the end of the case.
    static inline std::unique_ptr<FillingDisk> disk;

  protected:
    void SetUp() override {
        // The target is stored as text and need not exist yet. Made before the base class sets up,
        // the link is already in the folder by then.
        ASSERT_EQ(::symlink("out.mpg", "link.mpg"), 0);
        JoinFailure::SetUp();
    }
    void TearDown() override {
        // The disk is a static member, so without this it would outlive the case and go on failing
        // writes in the next one. It goes before the base class tears down.
        disk.reset();
        JoinFailure::TearDown();
    }
};

TEST_P(PosixJoinFailure, IsReportedAndLosesNothing) {
    // Declared before prepare(), because the rows replace calls there and leave it to this guard
    // to undo them, even when an assertion ends the test early.
    os::ScopedSyscalls restore;
    prepare();
    expectReportedAndNothingLost([&] { return join(QStringLiteral("OK")); });
}

// Each row gives a name, the destination as typed, the entries, what to spoil and the exact
// message. The message shows which step failed: open, read, write or create. For the name too
// long, 300 letters and ".mpg" make 304 bytes, over the 255 that common file systems allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosixJoinFailure,
    ::testing::Values(
        JoinFailureCase{"entry_became_a_fifo",
                        "out",
                        {"a.mpg", "b.mpg"},
                        [](auto&) {
                            ::unlink("b.mpg");
                            ::mkfifo("b.mpg", 0644);
                        },
                        "Cannot open \"b.mpg\": Operation not supported."},
        JoinFailureCase{"read_fails_half_way",
                        "out",
                        {"a.mpg"},
                        [](auto&) {
                            static int reads;
                            // The counter outlives the case, so it starts again here. Otherwise a
                            // repeated run would never meet the second read.
                            reads = 0;
                            os::SyscallsInForce().read = [](int fd, void* b, size_t n) -> ssize_t {
                                // The first read succeeds with at most 10000 bytes and the second
                                // fails, so the error arrives when part of the entry has already
                                // been taken.
                                if (++reads == 2) {
                                    errno = EIO;
                                    return -1;
                                }
                                return ::read(fd, b, std::min<size_t>(n, 10000));
                            };
                        },
                        "Cannot read \"a.mpg\": Input/output error."},
        JoinFailureCase{
            "disk_full",
            "out",
            {"a.mpg", "b.mpg"},
            [](auto&) { PosixJoinFailure::disk = std::make_unique<FillingDisk>(0, ENOSPC); },
            "Cannot write \"out.mpg\": No space left on device."},
        // More than is written behind: the failure ends the join before the next entry.
        JoinFailureCase{"disk_fills_before_an_entry_that_cannot_be_opened",
                        "out",
                        {"big.mpg", "b.mpg"},
                        [](auto&) {
                            // One whole block and 1000 bytes fit before writes fail. b.mpg is
                            // removed as well, so a join that went on too far would report that it
                            // cannot open b.mpg. The expected message about writing proves that
                            // the earlier failure won.
                            PosixJoinFailure::disk =
                                std::make_unique<FillingDisk>(os::FileBlockSize + 1000, ENOSPC);
                            ::unlink("b.mpg");
                        },
                        "Cannot write \"out.mpg\": No space left on device."},
        JoinFailureCase{"output_cannot_replace_the_earlier_one",
                        "out",
                        {"a.mpg"},
                        [](auto&) {
                            // Fails whatever the names and flags, so trying again with other flags
                            // does not help. The join has to give up and leave the earlier output
                            // in place.
                            os::SyscallsInForce().renameat2 = [](int, const char*, int, const char*,
                                                                 unsigned) {
                                errno = EPERM;
                                return -1;
                            };
                        },
                        "Cannot create \"out.mpg\": Operation not permitted."},
        // Windows reports it in other words than Wine does.
        JoinFailureCase{"output_name_too_long",
                        std::string(300, 'n'),
                        {"a.mpg"},
                        nullptr,
                        "Cannot create \"" + std::string(300, 'n') + ".mpg\": File name too long."},
        JoinFailureCase{"output_is_an_entry_through_a_link",
                        "out",
                        {"link.mpg"},
                        nullptr,
                        "\"out.mpg\" is in the join list; choose another destination name."}),
    [](const auto& info) { return std::string(info.param.what); });

// Permissions that root's rights would pass: the join runs as an ordinary user.
class JoinFailureWithoutRootRights : public JoinFailure {};

TEST_P(JoinFailureWithoutRootRights, IsReportedAndLosesNothing) {
    // If the rights could not be dropped, root would pass both permission checks and the joins
    // would succeed.
    ASSERT_TRUE(WithoutRootRights::works());
    prepare();
    // Opens the folder to the ordinary user, so that a refusal can come only from the mode of the
    // file that the row changed.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    expectReportedAndNothingLost([&] {
        // The rights are dropped for the join alone and come back as the lambda returns, so the
        // checks around it can still read a file of mode 0.
        const WithoutRootRights user;
        return join(QStringLiteral("OK"));
    });
}

// Renaming over a file needs write permission on the folder, not on the file. The second row
// therefore holds the join to refusing a read-only output even where the system would let it be
// replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinFailureWithoutRootRights,
    ::testing::Values(JoinFailureCase{"entry_without_read_permission",
                                      "new",
                                      {"a.mpg", "b.mpg"},
                                      [](auto&) { ::chmod("b.mpg", 0); },
                                      "Cannot open \"b.mpg\": Permission denied."},
                      JoinFailureCase{"output_read_only",
                                      "out",
                                      {"a.mpg"},
                                      [](auto&) { ::chmod("out.mpg", 0444); },
                                      "Cannot create \"out.mpg\": Permission denied."}),
    [](const auto& info) { return std::string(info.param.what); });
