// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join where any POSIX system gives what a case needs: names of any bytes, links, paths kept
// as typed, and system calls made to fail.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "app/JoinFiles.h"
#include "app/Mpeg.h"
#include "os/FileApi.h"
#include "os/posix/Syscalls.h"
#include "support/PatternedBytes.h"
#include "support/app/JoinCases.h"
#include "support/app/MainWindow.h"
#include "support/app/posix/PosixJoinFailure.h"
#include "support/toolkit/PaintRecorder.h"

using testing_support::ModalBoxSeen;
using testing_support::patternedBytes;

INSTANTIATE_TEST_SUITE_P(AnyBytes, JoinBytes,
                         ::testing::Values(JoinCase{"odd_names",
                                                    {{"-n.mpg", "dash"},
                                                     {"caf\xe9\xff.mpg", "latin"},
                                                     {"sp ace.MPEG", "space"}},
                                                    {"caf\xe9\xff.mpg", "-n.mpg", "sp ace.MPEG"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MainWindow, ADestinationWithAFolderPartWritesThereAndIsShownAsTyped) {
    folder.makeFolder("work");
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
    EXPECT_EQ(opened.urls[0].path(), QString::fromStdString(folder.path() + "/work/../out.mpg"));
    // Not written into the folder shown, so not listed there.
    EXPECT_EQ(texts(Form1->FileListBox1), QStringList{QStringLiteral("a.mpg")});
}

// A read may return less than it was asked for anywhere in a file: only end of file ends an
// entry.
TEST_F(MainWindow, ShortReadsDoNotEndAnEntry) {
    const std::string first = patternedBytes(20000, 1);
    const std::string second = patternedBytes(3 * CopyBufferSize + 5, 2);
    restartWith({{"a.mpg", first}, {"b.mpg", second}});
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("out");
    os::ScopedSyscalls restore;
    os::SyscallsInForce().read = [](int fd, void* buffer, size_t count) {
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
    testing_support::PaintRecorder bar(Form1->ProgressBar1);
    std::vector<int> paintedWhenOpened;
    os::ScopedSyscalls restore;
    os::SyscallsInForce().openat = [&](int folder, const char* path, int flags, mode_t mode) {
        if (std::string(path) == "a.mpg") {
            paintedWhenOpened = bar.painted;
        }
        return ::openat(folder, path, flags, mode);
    };
    EXPECT_TRUE(join().shown);
    ASSERT_FALSE(paintedWhenOpened.empty());
    EXPECT_EQ(paintedWhenOpened.back(), 1000);
    EXPECT_LE(paintedWhenOpened.size(), size_t{toolkit::TProgressBar::PaintsPerSweep} + 1)
        << "a sweep is painted a few times, not at every step";
}

TEST_P(PosixJoinFailure, IsReportedAndLosesNothing) {
    os::ScopedSyscalls restore;
    prepare();
    expectReportedAndNothingLost([&] { return join(QStringLiteral("OK")); });
}

INSTANTIATE_TEST_SUITE_P(Cases, PosixJoinFailure,
                         ::testing::Values(JoinFailureCase{
                             "output_is_an_entry_through_a_link",
                             "out",
                             {"link.mpg"},
                             nullptr,
                             "\"out.mpg\" is in the join list; choose another destination name."}),
                         [](const auto& info) { return std::string(info.param.what); });
