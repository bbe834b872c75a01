// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/time.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "QuitBenchmark.h"

// Programs the benchmarks start beside themselves: the commands they compare with, and the
// virtual display they measure on.

/// Starts `words` (looked up on PATH) with its standard output going to `output` (left as it is
/// when empty), with DISPLAY set to `display` where that is not empty. Exits the benchmark with
/// a message when it cannot start.
pid_t startProgram(const std::vector<std::string>& words, const std::string& output = {},
                   const std::string& display = {});

/// CPU time as the system counts it for a process (getrusage, wait4), in seconds.
double secondsOf(const timeval& time);

/// Runs `words` to its end, as startProgram starts it, and returns the time it took; exits the
/// benchmark with a message when it fails. `cpuSeconds`, where given, receives the CPU time the
/// program took, in itself and in the kernel.
std::chrono::steady_clock::duration runProgram(const std::vector<std::string>& words,
                                               const std::string& output = {},
                                               double* cpuSeconds = nullptr);

/// Runs `words` to its end, as startProgram starts it: true where it exited with status 0. For
/// a step whose failure the caller mends (a volume half made is taken down again).
bool programSucceeds(const std::vector<std::string>& words, const std::string& output = {});
