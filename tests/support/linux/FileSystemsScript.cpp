// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/linux/FileSystemsScript.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

// Runs the file systems script in bash as a child process and turns its exit status into true or
// false, with its output in files. Mounting reads the new folder from the output file, or the
// reason from the errors file where the script fails; unmounting drops both. The child is waited
// for before either file is read.
extern char** environ;

namespace testing_support {

bool runFileSystemsScript(std::vector<std::string> words, const std::string& out,
                          const std::string& errors) {
    // As bash's argument, the script need not be executable itself.
    words.insert(words.begin(), {"bash", QUILLECT_FILE_SYSTEMS_SCRIPT});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> argv;
    for (std::string& word : words) {
        // These pointers reach into `words`, which must stay unchanged until the child is started.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const bool started =
        ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A child that never started is not waited for, and one ended by a signal counts as a failure.
    return started && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::string mountFileSystem(const std::string& kind, const std::string& work) {
    const std::string out = work + "/mounted";
    const std::string errors = work + "/errors";
    if (!runFileSystemsScript({"mount", kind, work}, out, errors)) {
        // Its own output goes to /dev/null, so it does not overwrite the errors read next.
        unmountFileSystem(work);
        throw std::runtime_error("cannot mount " + kind + ": " + contentOf(errors));
    }
    return outputOf(out);
}

void unmountFileSystem(const std::string& work) {
    runFileSystemsScript({"unmount", work}, "/dev/null", "/dev/null");
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream content;
    // A missing or empty file inserts nothing, which sets only the stream's fail state and leaves
    // the text empty.
    content << file.rdbuf();
    return content.str();
}

std::string outputOf(const std::string& path) {
    std::string content = contentOf(path);
    while (!content.empty() && content.back() == '\n') {
        content.pop_back();
    }
    return content;
}

}  // namespace testing_support
