/*
 * Mounts a file system of the kind asked for through a shell script and makes a temporary folder
 * on it the current directory. Without root or access to /dev/fuse the constructor returns early,
 * leaving the folder unset and a reason in whyNot_, so a caller checks the folder before using it.
 * Two temporary folders are nested: work_ holds the script's output and errors, and folder_ lies
 * on the mount. The destructor ends folder_, then unmounts, and work_ goes last because the script
 * still needs its path.
 */
#include "support/FolderWithoutUnnamedFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

struct Kind {
    FileSystem kind;
    const char* name;
    const char* scriptName;  // as tests/support/linux/file-systems.sh knows it
};

constexpr Kind kinds[] = {{FileSystem::Ntfs, "Ntfs", "ntfs"},
                          {FileSystem::Fat32, "Fat32", "fat32"},
                          {FileSystem::Exfat, "Exfat", "exfat"},
                          {FileSystem::SambaThroughGvfs, "SambaThroughGvfs", "smb"},
                          {FileSystem::Sshfs, "Sshfs", "sshfs"}};

// Throws for a kind without a row, so a FileSystem value to be mounted here needs one in kinds.
const Kind& kindOf(FileSystem kind) {
    for (const Kind& known : kinds) {
        if (known.kind == kind) {
            return known;
        }
    }
    throw std::invalid_argument("no such file system on Linux");
}

// Runs the mounting script with `words`, its output into `out` and its errors into `errors`;
// true when it exits 0.
bool runScript(std::vector<std::string> words, const std::string& out, const std::string& errors) {
    // With the words mount, ntfs and /tmp/w, the command becomes bash, the script's path, mount,
    // ntfs, /tmp/w.
    words.insert(words.begin(), {"bash", QUILLECT_FILE_SYSTEMS_SCRIPT});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must not change until the spawn has
    // returned.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const bool started =
        ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A script that could not be started is not waited for, and one ended by a signal counts as
    // failed.
    return started && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace

std::vector<FileSystem> fileSystemsWithoutUnnamedFiles() {
    std::vector<FileSystem> all;
    for (const Kind& known : kinds) {
        all.push_back(known.kind);
    }
    return all;
}

const char* nameOf(FileSystem kind) {
    return kindOf(kind).name;
}

FolderWithoutUnnamedFiles::FolderWithoutUnnamedFiles(FileSystem kind) {
    if (::geteuid() != 0) {
        whyNot_ = "mounting a file system through FUSE for the test needs root";
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        whyNot_ = "no /dev/fuse here, so no FUSE file system can be mounted";
        return;
    }
    work_ = std::make_unique<TemporaryFolder>();
    const std::string out = work_->at("mounted");
    const std::string errors = work_->at("errors");
    mounted_ = true;  // whatever part of it the script set up, it takes down
    if (!runScript({"mount", kindOf(kind).scriptName, work_->path()}, out, errors)) {
        throw std::runtime_error(std::string("cannot mount ") + nameOf(kind) + ": " +
                                 contentOf(errors));
    }
    std::string mountedFolder = contentOf(out);
    // Line ends after the path the script prints would otherwise become part of the folder's name.
    while (!mountedFolder.empty() && mountedFolder.back() == '\n') {
        mountedFolder.pop_back();
    }
    folder_ = std::make_unique<TemporaryFolder>(mountedFolder);
}

FolderWithoutUnnamedFiles::~FolderWithoutUnnamedFiles() {
    folder_.reset();  // out of the file system first
    if (mounted_) {
        runScript({"unmount", work_->path()}, "/dev/null", "/dev/null");
    }
}

}  // namespace testing_support
