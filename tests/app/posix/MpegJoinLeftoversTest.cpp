// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a join takes for a temporary file that an ended join left behind, on a file system without
// unnamed files: only a file of that form in every respect, never a link or a folder. And what a
// sync that fails there leaves, which only the system-call seam can make fail.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "ProgramIdentity.h"
#include "os/posix/Syscalls.h"
#include "support/PatternedBytes.h"
#include "support/SystemReasons.h"
#include "support/app/JoinCases.h"
#include "support/app/JoinWithoutUnnamedFiles.h"
#include "support/toolkit/MessageBoxes.h"

TEST_P(JoinWithoutUnnamedFiles, LeavesEverythingElseAloneWhateverItsName) {
    const std::string hidden = "." QUILLECT_TEMPORARY_PREFIX;
    restartHereWith({{"a.mpg", "A"},
                     {"own.mpg", "the user's"},
                     {hidden + "notes", "not a temporary file"},
                     {hidden + "9dyhs08ehc.part", "not a temporary file"},
                     {hidden + "9DYHS08EHC", "not a temporary file"},
                     {QUILLECT_TEMPORARY_PREFIX "9dyhs08ehc", "a visible file"}});
    const std::string link = hidden + "aaaaaaaaaa";
    // FAT and exFAT have no links.
    const bool linked = ::symlink("own.mpg", link.c_str()) == 0;
    ASSERT_TRUE(linked || errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) << errno;
    ASSERT_EQ(::mkdir((hidden + "bbbbbbbbbb").c_str(), 0755), 0);
    expectAJoinToAddOnlyItsOutput();
    EXPECT_EQ(std::filesystem::is_symlink(here().at(link)), linked);
    EXPECT_EQ(here().readFile("own.mpg"), "the user's");
}

// A join over an earlier file syncs its bytes before it lets that file go; a sync that fails for
// real, as on a full disk or a share that went away, ends the join with the system's reason
// and leaves the earlier file, and nothing else.
TEST_P(JoinWithoutUnnamedFiles, AFailedSyncLeavesTheEarlierFileAndNothingElse) {
    using testing_support::SystemFailure;
    restartHereWith({{"a.mpg", testing_support::patternedBytes(largerThanWrittenBehind, 4)},
                     {"out.mpg", "earlier"}});
    addFile("a.mpg");
    typeDestination("out");
    const std::vector<std::string> before = namesHere();
    for (const SystemFailure failure : {SystemFailure::DiskFull, SystemFailure::NetworkGone}) {
        const os::ScopedSyscalls restore;
        os::SyscallsInForce().fdatasync = [code = testing_support::codeFor(failure)](int) {
            errno = code;
            return -1;
        };
        EXPECT_TRUE(testing_support::isErrorBox(
            testing_support::errorBoxFor([&] { click(Form1->Button2); }),
            "Cannot create \"out.mpg\": " + testing_support::reasonFor(failure)));
        EXPECT_EQ(here().readFile("out.mpg"), "earlier");
        EXPECT_EQ(namesHere(), before) << "no temporary file left behind";
    }
}
