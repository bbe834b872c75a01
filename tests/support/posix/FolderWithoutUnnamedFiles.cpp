/*
 * Makes a 32 MB NTFS image in a temporary folder, mounts it through ntfs-3g and opens a second
 * temporary folder on that volume. A step that cannot be done leaves its reason in whyNot_ and
 * ends the constructor before folder_ is set. The destructor goes the other way: the inner folder
 * first, then the mount.
 */
#include "support/FolderWithoutUnnamedFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

// Runs a program found on PATH, quietly; true when it exits 0.
bool run(std::vector<std::string> words) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& word : words) {
        // argv points into the strings of `words`, which is why the function takes its own copy
        // and keeps it until the program has started.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const bool started =
        ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // waitpid is reached only after a successful start, when `child` holds a real id; a program
    // ended by a signal counts as failed.
    return started && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

FolderWithoutUnnamedFiles::FolderWithoutUnnamedFiles() {
    if (::geteuid() != 0) {
        whyNot_ = "mounting an NTFS volume through ntfs-3g needs root";
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        whyNot_ = "no /dev/fuse here, so no FUSE file system can be mounted";
        return;
    }
    volume_ = std::make_unique<TemporaryFolder>();
    const std::string image = volume_->at("ntfs.img");
    mountPoint_ = volume_->at("volume");
    std::filesystem::create_directory(mountPoint_);
    if (!run({"truncate", "-s", "32M", image}) ||
        !run({"mkntfs", "-q", "-F", "-f", "-L", "quillect", image})) {
        whyNot_ =
            "mkntfs could not make an NTFS image (scripts/install-dependencies.sh installs "
            "ntfs-3g)";
        return;
    }
    // ntfs-3g goes to the background once the volume is mounted, so its exit with 0 means the
    // mount is ready.
    if (!run({"ntfs-3g", image, mountPoint_})) {
        whyNot_ = "ntfs-3g could not mount the NTFS image";
        // Nothing is mounted there, and an empty path tells the destructor to skip the unmounting.
        mountPoint_.clear();
        return;
    }
    folder_ = std::make_unique<TemporaryFolder>(mountPoint_);
}

FolderWithoutUnnamedFiles::~FolderWithoutUnnamedFiles() {
    folder_.reset();  // back out of the volume first
    // A plain unmount fails while something still uses the volume; MNT_DETACH then takes it out of
    // the tree at once and finishes when the last use ends.
    if (!mountPoint_.empty() && ::umount2(mountPoint_.c_str(), 0) != 0) {
        ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
}

}  // namespace testing_support
