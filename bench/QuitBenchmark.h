// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

/// Ends the benchmark with `why` on the standard error, after the program's name.
[[noreturn]] void quitBenchmark(const std::string& why);
