// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/JoinInAnotherProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

// Starts the test joiner that lies beside the running executable, with one pipe to its input and
// one from its output, and reads its first line to learn whether the join is under way. The joiner
// then waits on its input, which this process holds open. Killing and finishing both end in
// Process::wait, which closes that input and collects the child's status.
extern char** environ;

namespace testing_support {

struct JoinInAnotherProcess::Process {
    pid_t pid = -1;
    int input = -1;  // its standard input, which it waits on

    // Waits for it to end; true when `ended` holds for how it ended.
    template <typename Ended>
    bool wait(Ended ended) {
        // Must come before waitpid: the joiner goes on only when its input ends, so finish() would
        // otherwise wait forever.
        if (input >= 0) {
            ::close(input);
            input = -1;
        }
        int status = 0;
        const bool waited = pid > 0 && ::waitpid(pid, &status, 0) == pid;
        // A later call, such as the destructor's after finish(), then neither signals nor waits
        // for a process id that may belong to another process by now.
        pid = -1;
        return waited && ended(status);
    }
};

JoinInAnotherProcess::JoinInAnotherProcess(const std::string& input, const std::string& target,
                                           const std::string& temporaryPrefix)
    : process_(std::make_unique<Process>()) {
    const std::string joiner =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillect_test_joiner")
            .string();
    int toChild[2], fromChild[2];
    // The child keeps only the copies made on 0 and 1. Had it also inherited the writing end of
    // its own input, that input would never end.
    if (::pipe2(toChild, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    std::vector<std::string> words{joiner, input, target, temporaryPrefix};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    if (::posix_spawn(&process_->pid, joiner.c_str(), &actions, nullptr, argv.data(), environ) !=
        0) {
        // After a failed spawn the value of pid is unspecified.
        process_->pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    process_->input = toChild[1];
    std::string said;
    char c;
    // With this process's copy of the writing end closed, a joiner that exits without a word ends
    // the loop too.
    while (process_->pid > 0 && ::read(fromChild[0], &c, 1) == 1 && c != '\n') {
        said += c;
    }
    ::close(fromChild[0]);
    underWay_ = said == "under way";
}

JoinInAnotherProcess::~JoinInAnotherProcess() {
    kill();
}

bool JoinInAnotherProcess::kill() {
    // The signal goes out before wait() closes the input, which would let the joiner go on. The
    // result is false where it had already ended in another way.
    if (process_->pid > 0) {
        ::kill(process_->pid, SIGKILL);
    }
    return process_->wait(
        [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; });
}

bool JoinInAnotherProcess::finish() {
    return process_->wait([](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; });
}

}  // namespace testing_support
