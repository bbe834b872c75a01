// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

/// Runs `commandLine` as a user's command line is run, found on the search path, in the current
/// directory, with its standard output thrown away. Returns the time from just before the
/// process is created until it has ended; quits the benchmark when it cannot start or fails.
std::chrono::steady_clock::duration runCommandLine(const std::wstring& commandLine);
