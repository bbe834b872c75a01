// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ReplacementFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string_view>

#include "os/linux/LinuxSyscalls.h"
#include "os/posix/Syscalls.h"
#include "support/Folders.h"
#include "support/HiddenFiles.h"
#include "support/JoinInAnotherProcess.h"
#include "support/ReplacementFileTest.h"

using namespace os;
using testing_support::namesIn;
using testing_support::replacementPrefix;
using testing_support::TemporaryFolder;
using testing_support::writeTo;

namespace {

mode_t permissionsOf(const std::string& path) {
    struct stat st{};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Creates `file` for `target` and writes `data` into it: what is left is the commit.
void writeAndClose(ReplacementFile& file, const std::string& target, const std::string& data) {
    ASSERT_TRUE(file.Create(target));
    ASSERT_TRUE(writeTo(file, data));
    ASSERT_TRUE(file.Close());
}

// As FUSE's FAT on Debian 13 renames: to a free name only, and without flags.
int renameNeverOverAFile(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) {
    struct stat there{};
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    if (::fstatat(toFolder, to, &there, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat2(fromFolder, from, toFolder, to, 0);
}

}  // namespace

TEST_P(Replacement, ARefusedRenameLeavesTheTargetAndNothingElse) {
    folder.writeFile("out.mpg", "earlier");
    {
        ReplacementFile file(replacementPrefix);
        ASSERT_NO_FATAL_FAILURE(writeAndClose(file, path("out.mpg"), "new"));
        ScopedLinuxSyscalls restore;
        LinuxSyscallsInForce().renameat2 = [](int, const char*, int, const char*, unsigned) {
            errno = EPERM;
            return -1;
        };
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(GetLastError(), EPERM);
    }
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST_P(Replacement, ReplacesAFileWhereTheFileSystemRenamesOnlyToFreeNames) {
    folder.writeFile("out.mpg", "earlier");
    {
        ReplacementFile file(replacementPrefix);
        ASSERT_NO_FATAL_FAILURE(writeAndClose(file, path("out.mpg"), "new"));
        ScopedLinuxSyscalls restore;
        LinuxSyscallsInForce().renameat2 = renameNeverOverAFile;
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(folder.readFile("out.mpg"), "new");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST_P(Replacement, WhereTheNewFileCannotMoveInAfterTheEarlierMovedAsideTheEarlierComesBack) {
    folder.writeFile("out.mpg", "earlier");
    {
        ReplacementFile file(replacementPrefix);
        ASSERT_NO_FATAL_FAILURE(writeAndClose(file, path("out.mpg"), "new"));
        // Refused over the earlier file, then refused again once that was moved aside.
        int movesIn = 0;
        ScopedLinuxSyscalls restore;
        LinuxSyscallsInForce().renameat2 = [&movesIn](int fromFolder, const char* from,
                                                      int toFolder, const char* to,
                                                      unsigned flags) {
            if (std::string_view(to).ends_with("/out.mpg") && ++movesIn == 2) {
                errno = EIO;
                return -1;
            }
            return renameNeverOverAFile(fromFolder, from, toFolder, to, flags);
        };
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(GetLastError(), EIO);
        EXPECT_EQ(movesIn, 3) << "moved in once refused, once failed, then the earlier back";
    }
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST_P(Replacement, KeepsThePermissionsOfTheReplacedFileOrTakesTheUmasks) {
    folder.writeFile("kept.mpg", "x");
    ASSERT_EQ(::chmod("kept.mpg", 0604), 0);
    const mode_t previousMask = ::umask(027);
    for (const std::string name : {"kept.mpg", "new.mpg"}) {
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(path(name)));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
    }
    ::umask(previousMask);
    EXPECT_EQ(permissionsOf("kept.mpg"), 0604u);
    EXPECT_EQ(permissionsOf("new.mpg"), 0640u);  // 0666 less the umask 027
}

// The earlier file's permissions are a wish: a file system that cannot hold them says so in its
// own way (gvfs's shares, FAT through FUSE, the kernel's FAT), and one that already gives the new
// file those permissions is not asked. Any other failure is a failure.
TEST_P(Replacement, APermissionChangeTheFileSystemCannotMakeStopsNothing) {
    struct Case {
        const char* name;
        int refusal;
        mode_t earlier;
        bool replaces;
    };
    const Case cases[] = {
        {"unsupported", EOPNOTSUPP, 0604, true},
        {"not implemented", ENOSYS, 0604, true},
        {"not permitted", EPERM, 0604, true},
        {"already so", EIO, 0644, true},  // 0666 less the umask
        {"failed", EIO, 0604, false},
    };
    const mode_t previousMask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeFile("out.mpg", "earlier");
        ASSERT_EQ(::chmod("out.mpg", c.earlier), 0);
        {
            ScopedSyscalls restore;
            SyscallsInForce().fchmod = [refusal = c.refusal](int, mode_t) {
                errno = refusal;
                return -1;
            };
            ReplacementFile file(replacementPrefix);
            ASSERT_EQ(file.Create(path("out.mpg")), c.replaces);
            if (c.replaces) {
                ASSERT_TRUE(writeTo(file, "new"));
                ASSERT_TRUE(file.Close());
                ASSERT_TRUE(file.Commit());
            } else {
                EXPECT_EQ(GetLastError(), EIO);
            }
        }
        EXPECT_EQ(folder.readFile("out.mpg"), c.replaces ? "new" : "earlier");
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
    }
    ::umask(previousMask);
}

TEST_P(Replacement, ReplacesTheFileALinkLeadsToAndKeepsTheLink) {
    folder.makeFolder("elsewhere");
    folder.writeFile("elsewhere/real.mpg", "earlier");
    ASSERT_EQ(::symlink("elsewhere/real.mpg", "link.mpg"), 0);
    ReplacementFile file(replacementPrefix);
    ASSERT_TRUE(file.Create(path("link.mpg")));
    ASSERT_TRUE(writeTo(file, "new"));
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink("link.mpg"));
    EXPECT_EQ(folder.readFile("elsewhere/real.mpg"), "new");
    EXPECT_EQ(namesIn(path("elsewhere")), std::vector<std::string>{"real.mpg"});
}

// Wine finds no file of a name longer than the file system takes, and so does not refuse it when
// the replacement is created: the case is left out on Windows.
TEST_P(Replacement, RefusesATargetNameLongerThanTheFileSystemTakes) {
    ReplacementFile file(replacementPrefix);
    EXPECT_FALSE(file.Create(path(std::string(300, 'n') + ".mpg")));
    EXPECT_EQ(GetLastError(), ENAMETOOLONG);
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

// A link, a pipe, a second name of a file or another user's file is never taken for a
// temporary file, whatever its name.
TEST_P(Replacement, LeavesWhatIsNoFileOfTheUsersOwnAloneWhateverItsName) {
    folder.makeFolder("elsewhere");
    folder.writeFile("elsewhere/own.mpg", "a file of the user's");
    const std::string link = "." + replacementPrefix + "aaaaaaaaaa";
    ASSERT_EQ(::symlink("elsewhere/own.mpg", link.c_str()), 0);
    const std::string fifo = "." + replacementPrefix + "cccccccccc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // opening it must not wait for a writer
    const std::string twice = "." + replacementPrefix + "dddddddddd";
    ASSERT_EQ(::link("elsewhere/own.mpg", twice.c_str()), 0);
    if (::geteuid() == 0) {  // only root can give a file to another user
        const std::string othersOwn = "." + replacementPrefix + "eeeeeeeeee";
        folder.writeFile(othersOwn, "written before the writer was ended");
        ASSERT_EQ(::chown(othersOwn.c_str(), 12345, 12345), 0);
    }
    const auto before = namesIn(folder.path());
    {
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(path("out.mpg")));
    }
    EXPECT_EQ(namesIn(folder.path()), before);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(folder.readFile("elsewhere/own.mpg"), "a file of the user's");
}

// gvfs's shares open an existing file for reading only: the clean-up takes its lock on such an
// open there, and tells an ended writer's file from a live one's as well.
TEST_P(Replacement, WhereFilesOpenOnlyForReadingTheCleanUpStillRemovesOnlyAbandonedOnes) {
    ScopedSyscalls restore;
    static decltype(Syscalls::openat) opening;
    static std::set<std::string> opened;  // existing files, opened or tried
    opening = SyscallsInForce().openat;
    opened.clear();
    SyscallsInForce().openat = [](int at, const char* path, int flags, mode_t mode) {
        if ((flags & O_CREAT) == 0) {
            if ((flags & O_TMPFILE) != O_TMPFILE) {
                opened.emplace(path);
            }
            if ((flags & O_ACCMODE) != O_RDONLY) {
                errno = EOPNOTSUPP;
                return -1;
            }
        }
        return opening(at, path, flags, mode);
    };
    ReplacementFile live(replacementPrefix);
    ASSERT_TRUE(live.Create(path("live.mpg")));
    const auto whileLive = namesIn(folder.path());
    testing_support::writeHiddenFile(folder, replacementPrefix + "9dyhs08ehc",
                                     "written before the writer was ended");
    {
        ReplacementFile next(replacementPrefix);
        ASSERT_TRUE(next.Create(path("next.mpg")));
    }
    EXPECT_EQ(namesIn(folder.path()), whileLive);
    // There, any other open of a file, even one refused, spoils its writer's work: a live
    // writer's is not even tried.
    EXPECT_EQ(opened, std::set<std::string>{"." + replacementPrefix + "9dyhs08ehc"});
    ASSERT_TRUE(writeTo(live, "live"));
    ASSERT_TRUE(live.Close());
    ASSERT_TRUE(live.Commit());
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"live.mpg"});
}

// The table of locks lists only this machine's: a writer on another machine over a network share
// is not in it, and a user may be unable to read it. The writer's lock on its file still keeps
// the clean-up away from it.
TEST(ReplacementFile, LeavesALiveWritersFileAloneWhereTheLockTableDoesNotListItsLock) {
    TemporaryFolder folder;
    const testing_support::TemporaryFilesOfKind named(
        testing_support::TemporaryKind::RefusedAsUnsupported);
    const auto path = [&folder](const std::string& name) { return folder.at(name); };
    folder.writeFile("empty-lock-table", "");
    for (const std::string& table : {path("empty-lock-table"), path("unreadable/locks")}) {
        SCOPED_TRACE(table);
        ScopedLinuxSyscalls restore;
        LinuxSyscallsInForce().lockTable = table.c_str();
        ReplacementFile live(replacementPrefix);
        ASSERT_TRUE(live.Create(path("live.mpg")));
        ASSERT_TRUE(writeTo(live, "still being written"));
        ASSERT_TRUE(live.Close());  // closed, yet held until it is committed
        const auto whileLive = namesIn(folder.path());
        {
            ReplacementFile next(replacementPrefix);
            ASSERT_TRUE(next.Create(path("next.mpg")));
        }
        EXPECT_EQ(namesIn(folder.path()), whileLive) << "a live writer's file was removed";
        ASSERT_TRUE(live.Commit());
        EXPECT_EQ(folder.readFile("live.mpg"), "still being written");
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"empty-lock-table", "live.mpg"}));
}

// A named temporary file exists a moment before its writer locks it: a clean-up in another
// process may take it for abandoned in that moment, and remove it or hold it to remove it.
TEST(ReplacementFile, AWriterWhoseNewFileACleanUpTookMeanwhileGoesOnUnderAnotherName) {
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "held");
        TemporaryFolder folder;
        int cleanUp = -1;
        int created = 0;
        ScopedSyscalls restore;
        SyscallsInForce().openat = [&, removing = removed](int at, const char* path, int flags,
                                                           mode_t mode) {
            if ((flags & O_TMPFILE) == O_TMPFILE) {
                errno = EOPNOTSUPP;
                return -1;
            }
            const int fd = ::openat(at, path, flags, mode);
            if (fd >= 0 && (flags & O_EXCL) && created++ == 0) {
                if (removing) {
                    ::unlinkat(at, path, 0);
                } else {
                    cleanUp = ::openat(at, path, O_RDWR | O_CLOEXEC);
                    ::flock(cleanUp, LOCK_EX);
                }
            }
            return fd;
        };
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(folder.at("out.mpg")));
        ASSERT_TRUE(writeTo(file, "new"));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(created, 2);
        EXPECT_EQ(folder.readFile("out.mpg"), "new");
        if (cleanUp >= 0) {
            EXPECT_EQ(namesIn(folder.path()).size(), 2u);  // the clean-up's, for it to remove
            ::close(cleanUp);
            ReplacementFile next(replacementPrefix);
            ASSERT_TRUE(next.Create(folder.at("out.mpg")));
        }
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
    }
}

// Kernels before 6.10 let only a user who may search every folder link a descriptor itself.
TEST(ReplacementFile, IsNamedThroughProcWhereLinkingTheDescriptorIsRefused) {
    TemporaryFolder folder;
    folder.writeFile("out.mpg", "earlier");
    ScopedSyscalls restore;
    SyscallsInForce().linkat = [](int from, const char* fromPath, int to, const char* toPath,
                                  int flags) {
        if (flags & AT_EMPTY_PATH) {
            errno = ENOENT;
            return -1;
        }
        return ::linkat(from, fromPath, to, toPath, flags);
    };
    for (const std::string target : {"out.mpg", "new.mpg"}) {
        ReplacementFile file(replacementPrefix);
        ASSERT_TRUE(file.Create(folder.at(target)));
        ASSERT_TRUE(writeTo(file, "new"));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(folder.readFile(target), "new");
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"new.mpg", "out.mpg"}));
}

TEST(ReplacementFile, AProcessKilledInMidWriteLeavesTheFolderAsItWas) {
    TemporaryFolder folder;
    const int probe = ::open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (probe < 0) {
        GTEST_SKIP() << "the file system of " << folder.path() << " has no unnamed files";
    }
    ::close(probe);
    folder.writeFile("out.mpg", "earlier");
    folder.writeFile("in.mpg", std::string(4 << 20, 'i'));
    testing_support::JoinInAnotherProcess join("in.mpg", folder.at("out.mpg"), replacementPrefix);
    ASSERT_TRUE(join.underWay()) << "the writer stopped before it was well under way";
    EXPECT_TRUE(join.kill());
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"in.mpg", "out.mpg"}));
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
}
