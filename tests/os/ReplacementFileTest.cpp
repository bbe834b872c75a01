#include "os/ReplacementFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "os/posix/Syscalls.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"

using namespace os;
using testing_support::namesIn;
using testing_support::TemporaryFolder;

namespace {

const std::string prefix = "replacement-test-";

mode_t permissionsOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

bool write(ReplacementFile& file, const std::string& data) {
    return WriteFile(file.Handle(), data.data(), static_cast<int>(data.size()));
}

// The temporary file this process has open in `folder`, as a name another open can use: the
// hidden file where there is one, else the unnamed file's entry in /proc.
std::string temporaryFileIn(const std::string& folder) {
    for (const std::string& name : namesIn(folder)) {
        if (name.starts_with("." + prefix)) {
            return folder + "/" + name;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.starts_with(folder + "/#") && target.ends_with(" (deleted)")) {
            return entry.path().string();
        }
    }
    return {};
}

}  // namespace

// Every case holds whether the file system gives unnamed files or refuses them, in each of the
// ways a file system can refuse them.
enum class TemporaryKind { Unnamed, RefusedAsUnsupported, RefusedAsFolder, RefusedAsInvalid };

class Replacement : public ::testing::TestWithParam<TemporaryKind> {
  protected:
    TemporaryFolder folder;
    ScopedSyscalls restore;

    void SetUp() override {
        static int refusal;
        switch (GetParam()) {
            case TemporaryKind::Unnamed:
                return;
            case TemporaryKind::RefusedAsUnsupported:
                refusal = EOPNOTSUPP;
                break;
            case TemporaryKind::RefusedAsFolder:
                refusal = EISDIR;
                break;
            case TemporaryKind::RefusedAsInvalid:
                refusal = EINVAL;
                break;
        }
        SyscallsInForce().openat = [](int at, const char* path, int flags, mode_t mode) {
            if ((flags & O_TMPFILE) == O_TMPFILE) {
                errno = refusal;
                return -1;
            }
            return ::openat(at, path, flags, mode);
        };
    }

    bool unnamed() const { return GetParam() == TemporaryKind::Unnamed; }

    std::string path(const std::string& name) const { return folder.path() + "/" + name; }
};

const char* nameOf(TemporaryKind kind) {
    static const char* const names[] = {"Unnamed", "RefusedAsUnsupported", "RefusedAsFolder",
                                        "RefusedAsInvalid"};
    return names[static_cast<int>(kind)];
}

void PrintTo(TemporaryKind kind, std::ostream* out) {
    *out << nameOf(kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Replacement,
                         ::testing::Values(TemporaryKind::Unnamed,
                                           TemporaryKind::RefusedAsUnsupported,
                                           TemporaryKind::RefusedAsFolder,
                                           TemporaryKind::RefusedAsInvalid),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_P(Replacement, TheTargetChangesOnlyAtCommit) {
    folder.writeFile("out.mpg", "earlier");
    for (const std::string target : {"out.mpg", "new.mpg"}) {
        SCOPED_TRACE(target);
        ReplacementFile file(prefix);
        ASSERT_TRUE(file.Create(path(target)));
        ASSERT_TRUE(write(file, "new content"));
        const auto during = namesIn(folder.path());
        if (unnamed()) {
            EXPECT_EQ(during, std::vector<std::string>{"out.mpg"});
        } else {
            ASSERT_EQ(during.size(), 2u);
            EXPECT_TRUE(during[0].starts_with("." + prefix)) << during[0];
        }
        EXPECT_EQ(folder.readFile("out.mpg"), "earlier");

        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(folder.readFile(target), "new content");
        ::rename("new.mpg", "added.mpg");
        folder.writeFile("out.mpg", "earlier");
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"added.mpg", "out.mpg"}));
}

TEST_P(Replacement, AnAbandonedReplacementLeavesTheTargetAsItWas) {
    folder.writeFile("out.mpg", "earlier");
    {
        ReplacementFile file(prefix);
        ASSERT_TRUE(file.Create(path("out.mpg")));
        ASSERT_TRUE(write(file, std::string(FileBlockSize * 2, 'x')));
    }
    {
        ReplacementFile closed(prefix);
        ASSERT_TRUE(closed.Create(path("out.mpg")));
        ASSERT_TRUE(closed.Close());
    }
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST_P(Replacement, ARefusedRenameLeavesTheTargetAndNothingElse) {
    folder.writeFile("out.mpg", "earlier");
    {
        ReplacementFile file(prefix);
        ASSERT_TRUE(file.Create(path("out.mpg")));
        ASSERT_TRUE(write(file, "new"));
        ASSERT_TRUE(file.Close());
        SyscallsInForce().renameat2 = [](int, const char*, int, const char*, unsigned) {
            errno = EPERM;
            return -1;
        };
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(GetLastError(), EPERM);
    }
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST_P(Replacement, AFileThatAppearsUnderTheTargetNameMeanwhileIsReplaced) {
    ReplacementFile file(prefix);
    ASSERT_TRUE(file.Create(path("out.mpg")));
    ASSERT_TRUE(write(file, "new"));
    ASSERT_TRUE(file.Close());
    folder.writeFile("out.mpg", "written by someone else meanwhile");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(folder.readFile("out.mpg"), "new");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.mpg"});
}

TEST_P(Replacement, KeepsThePermissionsOfTheReplacedFileOrTakesTheUmasks) {
    folder.writeFile("kept.mpg", "x");
    ASSERT_EQ(::chmod("kept.mpg", 0604), 0);
    const mode_t previousMask = ::umask(027);
    for (const std::string name : {"kept.mpg", "new.mpg"}) {
        ReplacementFile file(prefix);
        ASSERT_TRUE(file.Create(path(name)));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
    }
    ::umask(previousMask);
    EXPECT_EQ(permissionsOf("kept.mpg"), 0604u);
    EXPECT_EQ(permissionsOf("new.mpg"), 0640u);  // 0666 less the umask 027
}

TEST_P(Replacement, ReplacesTheFileALinkLeadsToAndKeepsTheLink) {
    folder.makeFolder("elsewhere");
    folder.writeFile("elsewhere/real.mpg", "earlier");
    ASSERT_EQ(::symlink("elsewhere/real.mpg", "link.mpg"), 0);
    ReplacementFile file(prefix);
    ASSERT_TRUE(file.Create(path("link.mpg")));
    ASSERT_TRUE(write(file, "new"));
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink("link.mpg"));
    EXPECT_EQ(folder.readFile("elsewhere/real.mpg"), "new");
    EXPECT_EQ(namesIn(path("elsewhere")), std::vector<std::string>{"real.mpg"});
}

TEST_P(Replacement, RefusesTargetsThatCannotBeReplaced) {
    folder.makeFolder("dir.mpg");
    const std::string tooLong = path(std::string(300, 'n')) + ".mpg";
    struct Case {
        std::string target;
        int error;
    };
    for (const Case& c : {Case{path("dir.mpg"), EISDIR}, Case{path("missing/x.mpg"), ENOENT},
                          Case{"/dev/null", ENOTSUP}, Case{tooLong, ENAMETOOLONG}}) {
        SCOPED_TRACE(c.target);
        ReplacementFile file(prefix);
        EXPECT_FALSE(file.Create(c.target));
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"dir.mpg"});
}

TEST_P(Replacement, TheTemporaryFileIsNotShared) {
    ReplacementFile file(prefix);
    ASSERT_TRUE(file.Create(path("out.mpg")));
    const std::string temporary = temporaryFileIn(folder.path());
    ASSERT_FALSE(temporary.empty());
    EXPECT_EQ(CreateFileA(temporary, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, INVALID_HANDLE_VALUE),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), EBUSY);
}

// A temporary file as a writer that was ended left it: named, full of what it had written, held
// by no one.
std::string leaveAbandoned(const TemporaryFolder& folder, const std::string& suffix) {
    const std::string name = "." + prefix + suffix;
    folder.writeFile(name, "written before the writer was ended");
    return name;
}

TEST_P(Replacement, RemovesTheTemporaryFilesOfEndedWritersFromItsFolder) {
    folder.writeFile("out.mpg", "earlier");
    const std::string abandoned = leaveAbandoned(folder, "9dyhs08ehc");
    const std::string another = leaveAbandoned(folder, "0000000000");
    ReplacementFile file(prefix);
    ASSERT_TRUE(file.Create(path("out.mpg")));
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_FALSE(std::filesystem::exists(another));
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
}

TEST_P(Replacement, LeavesTheTemporaryFileOfALiveWriterAlone) {
    ReplacementFile live(prefix);
    ASSERT_TRUE(live.Create(path("first.mpg")));
    ASSERT_TRUE(write(live, "still being written"));
    ASSERT_TRUE(live.Close());  // closed, yet held until it is committed
    const auto before = namesIn(folder.path());
    {
        ReplacementFile next(prefix);
        ASSERT_TRUE(next.Create(path("second.mpg")));
    }
    EXPECT_EQ(namesIn(folder.path()), before);
    ASSERT_TRUE(live.Commit());
    EXPECT_EQ(folder.readFile("first.mpg"), "still being written");
}

// Only what has the temporary files' form in every respect is ever removed.
TEST_P(Replacement, LeavesEverythingElseAloneWhateverItsName) {
    folder.makeFolder("elsewhere");
    folder.writeFile("elsewhere/own.mpg", "a file of the user's");
    const std::vector<std::string> files = {
        "." + prefix + "short",      "." + prefix + "9dyhs08ehc.bak", "." + prefix + "9DYHS08EHC",
        "." + prefix + "9dyhs08eh-", prefix + "9dyhs08ehc",           "." + prefix + "9dyhs08ehcx"};
    for (const std::string& name : files) {
        folder.writeFile(name, "not a temporary file");
    }
    const std::string link = "." + prefix + "aaaaaaaaaa";
    ASSERT_EQ(::symlink("elsewhere/own.mpg", link.c_str()), 0);
    folder.makeFolder("." + prefix + "bbbbbbbbbb");
    const std::string fifo = "." + prefix + "cccccccccc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // opening it must not wait for a writer
    const std::string twice = "." + prefix + "dddddddddd";
    ASSERT_EQ(::link("elsewhere/own.mpg", twice.c_str()), 0);
    if (::geteuid() == 0) {  // only root can give a file to another user
        const std::string othersOwn = leaveAbandoned(folder, "eeeeeeeeee");
        ASSERT_EQ(::chown(othersOwn.c_str(), 12345, 12345), 0);
    }
    const auto before = namesIn(folder.path());
    {
        ReplacementFile file(prefix);
        ASSERT_TRUE(file.Create(path("out.mpg")));
    }
    EXPECT_EQ(namesIn(folder.path()), before);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(folder.readFile("elsewhere/own.mpg"), "a file of the user's");
}

// A named temporary file exists a moment before its writer locks it: a clean-up in another
// process may take it for abandoned in that moment, and remove it or hold it to remove it.
TEST(ReplacementFile, AWriterWhoseNewFileACleanUpTookMeanwhileGoesOnUnderAnotherName) {
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "held");
        TemporaryFolder folder;
        ScopedSyscalls restore;
        static bool removing;
        static int cleanUp;
        static int created;
        removing = removed;
        cleanUp = -1;
        created = 0;
        SyscallsInForce().openat = [](int at, const char* path, int flags, mode_t mode) {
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
        ReplacementFile file(prefix);
        ASSERT_TRUE(file.Create(folder.path() + "/out.mpg"));
        ASSERT_TRUE(write(file, "new"));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(created, 2);
        EXPECT_EQ(folder.readFile("out.mpg"), "new");
        if (cleanUp >= 0) {
            EXPECT_EQ(namesIn(folder.path()).size(), 2u);  // the clean-up's, for it to remove
            ::close(cleanUp);
            ReplacementFile next(prefix);
            ASSERT_TRUE(next.Create(folder.path() + "/out.mpg"));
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
        ReplacementFile file(prefix);
        ASSERT_TRUE(file.Create(folder.path() + "/" + target));
        ASSERT_TRUE(write(file, "new"));
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(folder.readFile(target), "new");
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"new.mpg", "out.mpg"}));
}

// A join in a process of its own, through the layer, of an input over and over into a replacement
// of `target`: started, and told when it is well under way, then killed.
class JoinInAnotherProcess {
  public:
    JoinInAnotherProcess(const std::string& input, const std::string& target) {
        int progress[2];
        if (::pipe(progress) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            // It stops by itself should the test die before it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(progress[0]);
            join(input, target, progress[1]);
        }
        ::close(progress[1]);
        char signal = 0;
        underWay_ = child_ > 0 && ::read(progress[0], &signal, 1) == 1;
        ::close(progress[0]);
    }
    ~JoinInAnotherProcess() { kill(); }

    bool underWay() const { return underWay_; }

    /// Kills it and tells whether it died of that.
    bool kill() {
        if (child_ <= 0) {
            return false;
        }
        ::kill(child_, SIGKILL);
        int status = 0;
        const bool killed = ::waitpid(child_, &status, 0) == child_ && WIFSIGNALED(status);
        child_ = -1;
        return killed;
    }

  private:
    [[noreturn]] static void join(const std::string& input, const std::string& target, int told) {
        ReplacementFile output(prefix);
        if (!output.Create(target)) {
            ::_exit(1);
        }
        const auto buffer = std::make_unique<char[]>(8192);
        for (int round = 0; round < 100; ++round) {
            const HANDLE in =
                CreateFileA(input, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, INVALID_HANDLE_VALUE);
            int n;
            while ((n = ReadFile(in, buffer.get(), 8192)) > 0) {
                if (!WriteFile(output.Handle(), buffer.get(), n)) {
                    ::_exit(1);
                }
            }
            CloseHandle(in);
            if (round == 2 && ::write(told, "!", 1) != 1) {
                ::_exit(1);
            }
        }
        ::_exit(2);
    }

    pid_t child_ = -1;
    bool underWay_ = false;
};

TEST(ReplacementFile, AProcessKilledInMidWriteLeavesTheFolderAsItWas) {
    TemporaryFolder folder;
    const int probe = ::open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (probe < 0) {
        GTEST_SKIP() << "the file system of " << folder.path() << " has no unnamed files";
    }
    ::close(probe);
    folder.writeFile("out.mpg", "earlier");
    folder.writeFile("in.mpg", std::string(4 << 20, 'i'));
    JoinInAnotherProcess join("in.mpg", folder.path() + "/out.mpg");
    ASSERT_TRUE(join.underWay()) << "the child stopped before it was well under way";
    EXPECT_TRUE(join.kill());
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"in.mpg", "out.mpg"}));
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
}

// Where there are no unnamed files, a killed writer cannot remove its temporary file: the next
// writer in that folder does, and never while its writer lives.
TEST(ReplacementFile, WithoutUnnamedFilesAKilledWritersTemporaryFileGoesWithTheNextWriter) {
    TemporaryFolder folder;
    ScopedSyscalls restore;
    SyscallsInForce().openat = [](int at, const char* path, int flags, mode_t mode) {
        if ((flags & O_TMPFILE) == O_TMPFILE) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return ::openat(at, path, flags, mode);
    };
    folder.writeFile("out.mpg", "earlier");
    folder.writeFile("in.mpg", std::string(4 << 20, 'i'));
    JoinInAnotherProcess join("in.mpg", folder.path() + "/out.mpg");
    ASSERT_TRUE(join.underWay()) << "the child stopped before it was well under way";
    const auto whileWriting = namesIn(folder.path());
    ASSERT_EQ(whileWriting.size(), 3u);
    {
        ReplacementFile beside(prefix);
        ASSERT_TRUE(beside.Create(folder.path() + "/other.mpg"));
    }
    EXPECT_EQ(namesIn(folder.path()), whileWriting) << "removed while its writer lived";

    EXPECT_TRUE(join.kill());
    EXPECT_EQ(namesIn(folder.path()), whileWriting) << "the killed writer's file stays for now";
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
    ReplacementFile next(prefix);
    ASSERT_TRUE(next.Create(folder.path() + "/out.mpg"));
    ASSERT_TRUE(write(next, "next"));
    ASSERT_TRUE(next.Close());
    ASSERT_TRUE(next.Commit());
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"in.mpg", "out.mpg"}));
    EXPECT_EQ(folder.readFile("out.mpg"), "next");
}
