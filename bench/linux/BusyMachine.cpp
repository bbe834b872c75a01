// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/BusyMachine.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "linux/ChildProcess.h"

BusyMachine::BusyMachine() {
    // The CPUs this benchmark may run on (taskset narrows them), which the loops inherit.
    cpu_set_t cpus;
    const int count = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    // A loop ends with the benchmark, however that ends.
    const std::string loop =
        "while kill -0 " + std::to_string(::getpid()) + " 2>/dev/null; do :; done";
    for (int cpu = 0; cpu < count; ++cpu) {
        loops_.push_back(startProgram({"sh", "-c", loop}, "/dev/null"));
    }
}

BusyMachine::~BusyMachine() {
    for (const pid_t loop : loops_) {
        ::kill(loop, SIGKILL);
    }
    for (const pid_t loop : loops_) {
        ::waitpid(loop, nullptr, 0);
    }
}
