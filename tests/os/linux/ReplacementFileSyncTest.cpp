// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a replacement syncs, and when, as the system calls show it: over an earlier file, the new
// file's data before the name moves and the folder after; under a new name, nothing. A sync the
// file system does not support stops nothing; one that fails does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "os/ReplacementFile.h"
#include "os/linux/LinuxSyscalls.h"
#include "os/posix/Syscalls.h"
#include "support/Folders.h"
#include "support/PatternedBytes.h"
#include "support/ReplacementFileTest.h"

using namespace os;
using testing_support::namesIn;
using testing_support::replacementPrefix;
using testing_support::writeTo;

namespace {

bool isFolder(int fd) {
    struct stat st{};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// While it lives, records the syncs and the moves of names as they come, each kind once for a
// run of the same: "data", "name", "folder"; and the ranges handed on to the device early.
class SyncRecorder {
  public:
    SyncRecorder() {
        auto& calls = SyscallsInForce();
        calls.fdatasync = [this](int fd) { return note("data", ::fdatasync(fd)); };
        calls.fsync = [this](int fd) {
            return note(isFolder(fd) ? "folder" : "file", ::fsync(fd));
        };
        auto& linuxCalls = LinuxSyscallsInForce();
        linuxCalls.renameat2 = [this](int fromFolder, const char* from, int toFolder,
                                      const char* to, unsigned flags) {
            return note("name", ::renameat2(fromFolder, from, toFolder, to, flags));
        };
        calls.linkat = [this](int fromFolder, const char* from, int toFolder, const char* to,
                              int flags) {
            return note("name", ::linkat(fromFolder, from, toFolder, to, flags));
        };
        linuxCalls.syncFileRange = [this](int fd, off_t offset, off_t count, unsigned flags) {
            written.emplace_back(offset, count);
            return ::sync_file_range(fd, offset, count, flags);
        };
    }

    std::vector<std::string> order;                // what came, in order
    std::vector<std::pair<off_t, off_t>> written;  // the ranges started early

  private:
    // A refused call changes nothing on the disk: only what succeeded is noted.
    int note(const char* what, int result) {
        if (result == 0 && (order.empty() || order.back() != what)) {
            order.emplace_back(what);
        }
        return result;
    }

    ScopedSyscalls restore_;
    ScopedLinuxSyscalls restoreLinux_;
};

}  // namespace

TEST_P(Replacement, OverAnEarlierFileTheDataIsSyncedBeforeTheNameMovesAndTheFolderAfter) {
    // Several runs of blocks, and a short one at the end.
    const std::string data = testing_support::patternedBytes(20 * FileBlockSize + 5, 3);
    struct Case {
        const char* target;
        std::vector<std::string> order;
        bool writtenBackEarly;
    };
    folder.writeFile("out.mpg", "earlier");
    for (const Case& c :
         {Case{"out.mpg", {"data", "name", "folder"}, true}, Case{"new.mpg", {"name"}, false}}) {
        SCOPED_TRACE(c.target);
        SyncRecorder calls;
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(path(c.target)));
        ASSERT_TRUE(writeTo(file, data));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(calls.order, c.order);
        EXPECT_EQ(folder.readFile(c.target), data);
        // While it was written, every byte of it was handed on to the device, in order.
        off_t next = 0;
        for (const auto& [offset, count] : calls.written) {
            EXPECT_EQ(offset, next);
            next = offset + count;
        }
        EXPECT_EQ(next, c.writtenBackEarly ? static_cast<off_t>(data.size()) : 0);
    }
}

// Some FUSE and network file systems answer a sync they cannot make with EINVAL, ENOTSUP or
// ENOSYS; what fails for real (a disk failing, full, or gone) fails the replacement, which then
// leaves the earlier file where the name has not moved yet, and nothing else.
TEST_P(Replacement, ASyncTheFileSystemCannotMakeStopsNothingAndOneThatFailsStopsIt) {
    struct Case {
        const char* what;
        bool folderSync;  // else the data's
        int refusal;
        bool commits;
        const char* left;  // under the target's name
    };
    const Case cases[] = {
        {"data: invalid", false, EINVAL, true, "new"},
        {"data: unsupported", false, EOPNOTSUPP, true, "new"},
        {"data: not implemented", false, ENOSYS, true, "new"},
        {"data: I/O error", false, EIO, false, "earlier"},
        {"data: disk full", false, ENOSPC, false, "earlier"},
        {"folder: unsupported", true, EINVAL, true, "new"},
        {"folder: I/O error", true, EIO, false, "new"},  // the name has moved already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeFile("out.mpg", "earlier");
        {
            ScopedSyscalls restore;
            const auto refuse = [refusal = c.refusal](int) {
                errno = refusal;
                return -1;
            };
            if (c.folderSync) {
                SyscallsInForce().fsync = refuse;
            } else {
                SyscallsInForce().fdatasync = refuse;
            }
            ReplacementFile file(replacementPrefix);
            ASSERT_TRUE(file.Create(path("out.mpg")));
            ASSERT_TRUE(writeTo(file, "new"));
            ASSERT_TRUE(file.Close());
            EXPECT_EQ(file.Commit(), c.commits);
            if (!c.commits) {
                EXPECT_EQ(GetLastError(), c.refusal) << std::strerror(GetLastError());
            }
        }
        EXPECT_EQ(folder.readFile("out.mpg"), c.left);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
    }
}
