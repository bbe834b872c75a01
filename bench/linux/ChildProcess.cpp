// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

// Starts other programs with posix_spawnp and, for callers that want the result, waits for them
// with wait4. startProgram builds the child's output redirection, environment and argument arrays
// and returns a pid that its caller must reap. runProgram and programSucceeds both pair it with
// exitedWithSuccess: the first times the run and quits on failure, the second returns the outcome.
extern char** environ;

namespace {

// Waits for `child` to end, taking what it used into `usage` where given: true where it exited
// with status 0.
bool exitedWithSuccess(pid_t child, rusage* usage) {
    int status = 0;
    // A child killed by a signal, or a wait4 that fails, counts as failure too.
    return ::wait4(child, &status, 0, usage) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

pid_t startProgram(const std::vector<std::string>& words, const std::string& output,
                   const std::string& display) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // An inherited DISPLAY is left out when a new one is given, so the child never sees two.
        if (display.empty() || std::strncmp(*variable, "DISPLAY=", 8) != 0) {
            environment.emplace_back(*variable);
        }
    }
    if (!display.empty()) {
        environment.push_back("DISPLAY=" + display);
    }
    std::vector<char*> argv, envp;
    std::vector<std::string> arguments = words;
    for (auto& word : arguments) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // Pointers are taken only once `environment` is complete, since a push_back may move its
    // strings.
    for (auto& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t child = -1;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        quitBenchmark("cannot start " + words[0] + ": " + std::strerror(error));
    }
    return child;
}

double secondsOf(const timeval& time) {
    // For example, 2 s and 500000 us give 2.5.
    return time.tv_sec + time.tv_usec / 1e6;
}

std::chrono::steady_clock::duration runProgram(const std::vector<std::string>& words,
                                               const std::string& output, double* cpuSeconds) {
    const auto start = std::chrono::steady_clock::now();
    rusage usage{};
    const bool succeeded = exitedWithSuccess(startProgram(words, output), &usage);
    // Read before anything else, so the time covers just the start, the run and the wait.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (cpuSeconds != nullptr) {
        *cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    }
    if (!succeeded) {
        quitBenchmark(words[0] + " failed");
    }
    return elapsed;
}

bool programSucceeds(const std::vector<std::string>& words, const std::string& output) {
    // False covers a program that ran and failed; one that cannot start still quits in
    // startProgram.
    return exitedWithSuccess(startProgram(words, output), nullptr);
}
