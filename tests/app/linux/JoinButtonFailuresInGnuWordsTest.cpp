// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join's failures in the system's own words, GNU's: system calls made to fail, Linux's own
// renameat2 among them, a name too long, and permissions that root's rights would pass.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "os/FileApi.h"
#include "os/linux/LinuxSyscalls.h"
#include "os/posix/Syscalls.h"
#include "support/FillingDisk.h"
#include "support/app/JoinCases.h"
#include "support/app/posix/PosixJoinFailure.h"
#include "support/posix/WithoutRootRights.h"

using testing_support::FillingDisk;
using testing_support::WithoutRootRights;

// Each case gives its name, the destination typed, the entries, a step that makes the join fail,
// and the error expected. The steps name files relative to the current folder, so they rely on
// that being the test's own. The last case needs no step: 300 letters and ".mpg" make a name of
// 304 bytes, over the 255 that Linux file systems commonly allow.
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
                            // The counter lives in the lambda, which is why it is mutable, and
                            // starts at 0 for this case. A read gets at most 10000 bytes, so a
                            // request for 65536 comes back short and the reader has to call again.
                            os::SyscallsInForce().read = [reads = 0](int fd, void* b,
                                                                     size_t n) mutable -> ssize_t {
                                // Just the second call fails, after the first has delivered data.
                                // As with the real call, the reason goes into errno and the result
                                // is -1.
                                if (++reads == 2) {
                                    errno = EIO;
                                    return -1;
                                }
                                return ::read(fd, b, std::min<size_t>(n, 10000));
                            };
                        },
                        "Cannot read \"a.mpg\": Input/output error."},
        // A clone that fails part-way is finished by copying, which meets the failure again and
        // names it.
        JoinFailureCase{"clone_fails_part_way_on_a_failing_disk",
                        "out",
                        {"a.mpg"},
                        [](auto&) {
                            // Stands in for a clone that breaks off in the middle: for a count of
                            // 8192 it writes 4096 bytes of 'x' at the output's offset and then
                            // reports failure. Those bytes are not the entry's, so a caller may
                            // not take them for finished work.
                            os::LinuxSyscallsInForce().cloneRange =
                                [](int to, int, off_t, off_t count, off_t toOffset) {
                                    const std::string part(static_cast<size_t>(count / 2), 'x');
                                    const bool wrote = ::pwrite(to, part.data(), part.size(),
                                                                toOffset) == ssize_t(part.size());
                                    // If the write itself fails, its own errno is passed on
                                    // instead of being hidden behind EIO.
                                    errno = wrote ? EIO : errno;
                                    return -1;
                                };
                            // Here every read fails, not only the second, so the copying that
                            // follows the clone has no data to go on with. The message therefore
                            // names the entry being read and not the output.
                            os::SyscallsInForce().read = [](int, void*, size_t) -> ssize_t {
                                errno = EIO;
                                return -1;
                            };
                        },
                        "Cannot read \"a.mpg\": Input/output error."},
        JoinFailureCase{"clone_fails_on_a_full_disk",
                        "out",
                        {"a.mpg", "b.mpg"},
                        [](auto&) {
                            // Refuses at once and writes nothing, unlike the clone above that
                            // leaves half its bytes behind.
                            os::LinuxSyscallsInForce().cloneRange = [](int, int, off_t, off_t,
                                                                       off_t) {
                                errno = ENOSPC;
                                return -1;
                            };
                            // The refused clone alone would not fail the join, since copying can
                            // take over; the disk must have no room for the copy either. The
                            // fixture holds the disk because it has to stay full after this step
                            // has returned, and as a static member it can be reached from a lambda
                            // that captures nothing.
                            PosixJoinFailure::disk = std::make_unique<FillingDisk>(0, ENOSPC);
                        },
                        "Cannot write \"out.mpg\": No space left on device."},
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
                            // There is room for one block and 1000 bytes of the next, so the
                            // writing starts well and runs out inside the big entry. With b.mpg
                            // gone, a join that went on to it would complain that it cannot open
                            // "b.mpg"; the message expected shows that the write error was
                            // reported first.
                            PosixJoinFailure::disk =
                                std::make_unique<FillingDisk>(os::FileBlockSize + 1000, ENOSPC);
                            ::unlink("b.mpg");
                        },
                        "Cannot write \"out.mpg\": No space left on device."},
        JoinFailureCase{"output_cannot_replace_the_earlier_one",
                        "out",
                        {"a.mpg"},
                        [](auto&) {
                            // The entries can be read and written as usual; what fails is the step
                            // that puts the finished output in the place of the earlier file.
                            // EPERM reads "Operation not permitted", which tells this case from
                            // the "Permission denied" of EACCES further down.
                            os::LinuxSyscallsInForce().renameat2 = [](int, const char*, int,
                                                                      const char*, unsigned) {
                                errno = EPERM;
                                return -1;
                            };
                        },
                        "Cannot create \"out.mpg\": Operation not permitted."},
        // Windows reports it in other words than Wine does.
        JoinFailureCase{
            "output_name_too_long",
            std::string(300, 'n'),
            {"a.mpg"},
            nullptr,
            "Cannot create \"" + std::string(300, 'n') + ".mpg\": File name too long."}),
    [](const auto& info) { return std::string(info.param.what); });

// Permissions that root's rights would pass: the join runs as an ordinary user.
class JoinFailureWithoutRootRights : public JoinFailure {};

// The preparations keep the rights the test was started with, and only the join itself gives them
// up.
TEST_P(JoinFailureWithoutRootRights, IsReportedAndLosesNothing) {
    // Being unable to drop root's rights is a failure and not a reason to skip, as the cases would
    // otherwise prove nothing.
    ASSERT_TRUE(WithoutRootRights::works());
    prepare();
    // The ordinary user must be able to create and replace files in this folder. Otherwise the
    // folder's own permissions would stop the join, and not those of the file that the case is
    // about.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    // Else the join rightly stops at the output, which the user cannot reach either.
    if (const std::string why = WithoutRootRights::whyNotIn(folder.path()); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // The join is passed as a function so that the lower rights last only as long as it runs:
    // `user` is destroyed when the lambda returns. The checks afterwards have the original rights
    // again and are not held up by a file such as b.mpg with mode 0.
    expectReportedAndNothingLost([&] {
        const WithoutRootRights user;
        return join(QStringLiteral("OK"));
    });
}

// Root could open b.mpg in spite of its mode 0, so the first case means something only for an
// ordinary user. In the second, replacing a file by renaming asks for rights on the folder alone,
// which is open to all here; the refusal expected therefore has to come from the mode 0444 of
// out.mpg itself.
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
