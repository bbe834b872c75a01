// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drives of a real mount table with a tmpfs on /tmp, as Debian 13 mounts it, whatever this
// machine's /tmp is: the tmpfs is mounted by a child process of the test's own, in a mount
// namespace of its own, which takes the mounts away when it ends.
#include "os/Drives.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ChildOutcome {
    bool ran = false;
    std::string text;  // what `body` found, else why it could not run
};

std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

void writeAll(int fd, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

// Runs `body` in a child process whose mounts are its own and private, so that nothing it mounts
// reaches this machine; what it returns comes back through a pipe.
ChildOutcome inMountsOfItsOwn(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {false, failed("pipe")};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        char ran = '0';
        std::string text;
        if (::unshare(CLONE_NEWNS) != 0) {
            text = failed("unshare(CLONE_NEWNS)");
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            text = failed("making the mounts private");
        } else {
            ran = '1';
            text = body();
        }
        writeAll(pipeEnds[1], std::string(1, ran) + text);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        return {false, failed("fork")};
    }
    std::string text;
    char block[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], block, sizeof block)) > 0;) {
        text.append(block, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        return {true, "the child process ended abnormally (status " + std::to_string(status) + ")"};
    }
    return {text[0] == '1', text.substr(1)};
}

void sayWhetherListed(std::ostream& out, const std::vector<os::Drive>& drives,
                      const std::string& root) {
    const bool listed = std::any_of(drives.begin(), drives.end(),
                                    [&](const os::Drive& drive) { return drive.root == root; });
    out << root << (listed ? " listed\n" : " not listed\n");
}

// Debian 13's own /tmp is no drive: a folder on it is on the root's drive, as a plain /tmp is,
// while a RAM disk a user mounts inside it is a drive of its own.
TEST(Drives, ATmpfsOnTmpIsAFolderOfTheRootDriveAndARamDiskInsideItADrive) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a tmpfs over /tmp, in a mount namespace of the test's own, "
                        "needs root";
    }
    const ChildOutcome outcome = inMountsOfItsOwn([] {
        if (::mount("tmpfs", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV | MS_STRICTATIME,
                    "mode=1777,size=50%,nr_inodes=1m") != 0) {
            return failed("mounting a tmpfs on /tmp");
        }
        if (::mkdir("/tmp/ram", 0755) != 0 || ::mkdir("/tmp/clips", 0755) != 0) {
            return failed("making folders in the new /tmp");
        }
        if (::mount("ramdisk", "/tmp/ram", "tmpfs", 0, "size=1m") != 0) {
            return failed("mounting a tmpfs on /tmp/ram");
        }
        // A stream rather than a chain of string additions, which GCC 12 misreads at -O3 as
        // overlapping copies.
        std::ostringstream found;
        const std::vector<os::Drive> drives = os::ListDrives();
        for (const char* root : {"/", "/tmp", "/tmp/ram"}) {
            sayWhetherListed(found, drives, root);
        }
        for (const char* path : {"/tmp/clips", "/tmp", "/tmp/ram/clips"}) {
            found << path << " on " << os::DriveOf(path) << "\n";
        }
        found << "/tmp/ram ready: " << (os::IsDriveReady("/tmp/ram") ? "yes" : "no") << "\n";
        return found.str();
    });
    if (!outcome.ran) {
        GTEST_SKIP() << "no mount namespace of the test's own: " << outcome.text;
    }
    EXPECT_EQ(outcome.text,
              "/ listed\n"
              "/tmp not listed\n"
              "/tmp/ram listed\n"
              "/tmp/clips on /\n"
              "/tmp on /\n"
              "/tmp/ram/clips on /tmp/ram\n"
              "/tmp/ram ready: yes\n");
}

}  // namespace
