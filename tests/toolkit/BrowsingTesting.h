#pragma once

// Helpers for tests of browsing: volumes that come and go, folders that refuse to be entered,
// and a user without root's rights, all on real folders of the test.

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "os/posix/Syscalls.h"
#include "os/posix/Volumes.h"

namespace browsing_testing {

/// While it lives, the system's mount table is the real one plus mounts of the test's own on
/// folders of the test: such a folder is a volume for the browser, and it can be unmounted.
/// Labels come from links the object makes.
class TestVolumes {
  public:
    /// Keeps its files, hidden, in `folder`.
    explicit TestVolumes(const std::string& folder)
        : table_(folder + "/.mountinfo"),
          labels_(folder + "/.labels"),
          real_(os::ReadMountTable()) {
        std::filesystem::create_directories(labels_);
        Write();
        os::syscalls().mountTable = table_.c_str();
        os::syscalls().labelFolder = labels_.c_str();
    }

    /// Mounts a volume on the existing folder `mountPoint`, from a device named `device`
    /// (a network volume names its source instead), labelled `label` when not empty.
    void Mount(const std::string& mountPoint, const std::string& label = "",
               const std::string& fileSystem = "ext4", const std::string& device = "") {
        const std::string source =
            device.empty() ? "/dev/test" + std::to_string(++devices_) : device;
        lines_.push_back({mountPoint, "9" + std::to_string(devices_ + 100) +
                                          " 1 8:" + std::to_string(200 + devices_) + " / " +
                                          Escaped(mountPoint) + " rw - " + fileSystem + " " +
                                          source + " rw\n"});
        if (!label.empty()) {
            std::filesystem::create_symlink(source, labels_ + "/" + label);
        }
        Write();
    }

    /// Takes the volume on `mountPoint` away; its folder stays, as an empty mount point does.
    void Unmount(const std::string& mountPoint) {
        std::erase_if(lines_, [&](const Line& line) { return line.mountPoint == mountPoint; });
        Write();
    }

  private:
    struct Line {
        std::string mountPoint;
        std::string text;
    };

    static std::string Escaped(const std::string& path) {
        std::string text;
        for (const char c : path) {
            text += c == ' ' ? std::string("\\040") : std::string(1, c);
        }
        return text;
    }

    void Write() const {
        std::ofstream out(table_, std::ios::trunc);
        out << real_;
        for (const Line& line : lines_) {
            out << line.text;
        }
    }

    os::ScopedSyscalls restore_;
    std::string table_;
    std::string labels_;
    std::string real_;
    std::vector<Line> lines_;
    int devices_ = 0;
};

/// While it lives, entering the folder `path` fails with `error`, as entering a folder without
/// the right to, or on a volume that is not ready, fails; every other folder is entered as
/// usual.
class RefusedFolder {
  public:
    RefusedFolder(const std::string& path, int error) {
        refusedPath() = path;
        refusedError() = error;
        os::syscalls().chdir = [](const char* folder) {
            if (refusedPath() == folder) {
                errno = refusedError();
                return -1;
            }
            return ::chdir(folder);
        };
    }
    ~RefusedFolder() { refusedPath().clear(); }
    RefusedFolder(const RefusedFolder&) = delete;
    RefusedFolder& operator=(const RefusedFolder&) = delete;

  private:
    static std::string& refusedPath() {
        static std::string path;
        return path;
    }
    static int& refusedError() {
        static int error;
        return error;
    }
    os::ScopedSyscalls restore_;
};

/// While it lives, the file system treats this thread as an ordinary user ("nobody"), even
/// when the tests run as root, so that permissions are enforced. Folders it must reach need to
/// be open to others.
class WithoutRootRights {
  public:
    WithoutRootRights() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_) {
            ::setfsuid(nobody);
            ::setfsgid(nobody);
        }
    }
    ~WithoutRootRights() {
        if (wasRoot_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;

    /// False when the rights could not be given up.
    static bool Works() {
        WithoutRootRights user;
        return !user.wasRoot_ || static_cast<int>(::setfsuid(static_cast<uid_t>(-1))) == nobody;
    }

  private:
    static constexpr int nobody = 65534;
    bool wasRoot_;
};

}  // namespace browsing_testing
