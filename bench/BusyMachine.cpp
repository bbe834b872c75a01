#include "BusyMachine.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "ChildProcess.h"

BusyMachine::BusyMachine() {
    // The CPUs this benchmark may run on (taskset narrows them), which the loops inherit.
    cpu_set_t cpus;
    const int count = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    for (int cpu = 0; cpu < count; ++cpu) {
        // A loop ends with the benchmark, however that ends.
        const std::string benchmark = std::to_string(::getpid());
        loops_.push_back(startProgram(
            {"sh", "-c", "while kill -0 " + benchmark + " 2>/dev/null; do :; done"}, "/dev/null"));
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
